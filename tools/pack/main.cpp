/*
 * Reads the command line, collects the bundles of the source tree once, and writes them to the
 * game folder and, if asked, to a server folder too.
 */
#include <CLI/CLI.hpp>

#include "engine/base/log.h"
#include "tools/pack/packer.h"
#include "tools/pack/server_folder.h"

int main(int argc, char** argv) {
    std::string source, game, server;
    CLI::App command("Packs a source tree into a game folder.", "mirelake-pack");
    command.add_option("SOURCE", source, "The source tree")->required()->check(CLI::ExistingDirectory);
    command.add_option("GAME", game, "The game folder to write")->required();
    command.add_option("--server", server, "The resource server's folder to write as well");
    try {
        command.parse(argc, argv);
    } catch (const CLI::Success& help) {
        // CLI::Success derives from CLI::ParseError, so it has to be caught first, or --help would
        // end as an error with 2.
        return command.exit(help);
    } catch (const CLI::ParseError& error) {
        engine::LogError("{} (see --help)", error.what());
        return 2;
    }

    const bool packed = engine::Guarded("mirelake-pack", [&] {
        const pack::Bundles bundles = pack::CollectBundles(source);
        pack::WriteGame(source, bundles, game);
        if (!server.empty()) pack::WriteServerFolder(source, bundles, server);
    });
    return packed ? 0 : 1;
}
