// Another copy of the program on a plans file, for tst_storecopies: opens the store on the file it
// is given, prints "ready" once it holds the file, then makes a plan for each line it reads
// ("plan <name>", answering "done") and closes the store when its input ends.

#include "store/PlanStore.h"

#include <QCoreApplication>

#include <cstdio>
#include <iostream>
#include <string>

using namespace quenlow;

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    if (argc != 2) {
        std::fprintf(stderr, "usage: store_other_copy <plans file>\n");
        return 2;
    }
    PlanStore store(StoreOptions{ QString::fromLocal8Bit(argv[1]), {} });
    if (store.saveState() != SaveState::Saved) {
        std::fprintf(stderr, "cannot write: %s\n", qPrintable(store.stateReason()));
        return 1;
    }
    std::printf("ready\n");
    std::fflush(stdout);
    for (std::string line; std::getline(std::cin, line);) {
        if (line.rfind("plan ", 0) != 0 || store.createPlan(QString::fromStdString(line.substr(5))) == 0
            || store.saveState() != SaveState::Saved) {
            std::fprintf(stderr, "could not do \"%s\": %s\n", line.c_str(), qPrintable(store.stateReason()));
            return 1;
        }
        std::printf("done\n");
        std::fflush(stdout);
    }
    return 0;
}
