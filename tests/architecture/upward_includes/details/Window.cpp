// A fixture for tst_layers: the details window reaching up into the lesson kit.
#include "lessons/kit/ChapterWindow.h"
