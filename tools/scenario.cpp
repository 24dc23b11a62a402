// The headless scenario runner: reads a small script that sets up a board, places plants and
// zombies, steps the game, taps, and prints chosen fields of objects, so that behaviour can be
// checked without drawing. The script language is described in the README.
// Usage: scenario [--bundle DIR] [--seed N] SCRIPT   (SCRIPT "-" reads standard input)
#include <cstdio>
#include <cstdlib>
#include <fstream>
#include <iostream>
#include <string>

#include "platform/Folders.h"
#include "tools/scenario/Scenario.h"

namespace {

std::string DefaultBundle(const char* argv0)
{
    std::string program = argv0;
    size_t slash = program.rfind('/');
    std::string dir = slash == std::string::npos ? std::string(".") : program.substr(0, slash);
    return dir + "/../bundle/";
}

} // namespace

int main(int argc, char** argv)
{
    std::string bundle = DefaultBundle(argv[0]);
    std::string script;
    unsigned long seed = 0;
    for (int i = 1; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--bundle" && i + 1 < argc) {
            bundle = platform::WithTrailingSlash(argv[++i]);
        } else if (arg == "--seed" && i + 1 < argc) {
            char* end = nullptr;
            const std::string value = argv[++i];
            seed = std::strtoul(value.c_str(), &end, 10);
            if (value.empty() || *end != '\0' || value[0] == '-' || seed > 0xFFFFFFFFul) {
                std::fprintf(stderr, "scenario: --seed needs a whole number 0..4294967295\n");
                return 2;
            }
        } else if (script.empty())
            script = arg;
        else
            script.clear(), i = argc;
    }
    if (script.empty()) {
        std::fprintf(stderr, "usage: scenario [--bundle DIR] [--seed N] SCRIPT\n");
        return 2;
    }
    std::ifstream file;
    std::istream* in = &std::cin;
    if (script != "-") {
        file.open(script);
        if (!file) {
            std::fprintf(stderr, "scenario: cannot read %s\n", script.c_str());
            return 2;
        }
        in = &file;
    }
    // The runner's profile is made with the runner and stamps the bundle's version, read from
    // the bundle as the game reads it: the folder is known before anything is made.
    platform::SetBundleDir(bundle);
    scenario::Scenario scenario(std::cout);
    scenario.Start(bundle, seed);
    bool ok = scenario.Run(*in);
    scenario.Stop();
    return ok ? 0 : 1;
}
