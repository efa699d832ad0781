// A fixture for tst_layers: an engine header that reaches up into the toolkit and into Qt.
#pragma once
#include "toolkit/Panel.h"
#include <QString>
