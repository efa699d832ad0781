// quenlow --plan from start to exit on the hundred-debt plan (all seven strategies compared, the
// schedule written, JSON printed) against the same program printing --help: aim within 1.5x.
// Both run as a user runs them, with no display.
#include "HundredDebts.h"

#include "engine/DebtsCsv.h"

#include <benchmark/benchmark.h>

#include <fcntl.h>
#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <string>
#include <vector>

extern char** environ;

namespace {

// The folder the debts file and the schedule go to, made once.
const std::string& Folder()
{
    static const std::string folder = [] {
        char pattern[] = "/tmp/quenlow-plan-bench-XXXXXX";
        const char* made = mkdtemp(pattern);
        return std::string(made ? made : "/tmp");
    }();
    return folder;
}

const std::string& DebtsFile()
{
    static const std::string path = [] {
        const std::string file = Folder() + "/debts.csv";
        std::ofstream(file, std::ios::binary) << quenlow::WriteDebtsCsv(quenlow::bench::HundredDebts());
        return file;
    }();
    return path;
}

// Runs the program with `arguments`, its output to /dev/null, without a display; false when it
// could not start or did not exit with 0.
bool RunQuenlow(std::vector<std::string> arguments)
{
    static const std::vector<std::string> environment = [] {
        std::vector<std::string> kept;
        for (char** entry = environ; *entry; ++entry) {
            const std::string variable = *entry;
            if (variable.rfind("DISPLAY=", 0) != 0 && variable.rfind("WAYLAND_DISPLAY=", 0) != 0
                && variable.rfind("QT_QPA_PLATFORM=", 0) != 0)
                kept.push_back(variable);
        }
        return kept;
    }();
    arguments.insert(arguments.begin(), QUENLOW_EXECUTABLE);
    std::vector<char*> argv, envp;
    for (std::string& argument : arguments)
        argv.push_back(argument.data());
    argv.push_back(nullptr);
    for (const std::string& variable : environment)
        envp.push_back(const_cast<char*>(variable.c_str()));
    envp.push_back(nullptr);

    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    pid_t child = 0;
    const int started = posix_spawn(&child, argv[0], &actions, nullptr, argv.data(), envp.data());
    posix_spawn_file_actions_destroy(&actions);
    int status = 0;
    return started == 0 && waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) == 0;
}

void CommandHelp(benchmark::State& state)
{
    for (auto _ : state)
        if (!RunQuenlow({"--help"}))
            state.SkipWithError("quenlow --help failed");
}
BENCHMARK(CommandHelp)->Unit(benchmark::kMillisecond)->UseRealTime();

void CommandPlanHundredDebts(benchmark::State& state)
{
    const std::string schedule = Folder() + "/plan.csv";
    for (auto _ : state)
        if (!RunQuenlow({"--plan", DebtsFile(), "--pledge", "100", "--start", "2027-01", "--compare", "--json",
                         "--schedule", schedule}))
            state.SkipWithError("quenlow --plan failed");
}
BENCHMARK(CommandPlanHundredDebts)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
