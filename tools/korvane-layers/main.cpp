// korvane-layers MANIFEST SRC: lists every include of SRC that breaks the
// layer rules (see LayerScan.h); exits 1 when there is one.
#include "LayerScan.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    const QStringList args = app.arguments();
    if (args.size() != 3) {
        std::fprintf(stderr, "usage: korvane-layers MANIFEST SRC\n");
        return 2;
    }
    try {
        const auto manifest = kv::layers::Manifest::read(args[1]);
        const auto violations = kv::layers::scanIncludes(manifest, args[2]);
        for (const auto& v : violations)
            std::printf("%s\n", qPrintable(v.text()));
        if (!violations.isEmpty()) {
            std::printf("%lld include(s) break the layer rules\n", static_cast<long long>(violations.size()));
            return 1;
        }
        std::printf("the includes of %s keep the layer rules\n", qPrintable(args[2]));
        return 0;
    } catch (const std::exception& e) {
        std::fprintf(stderr, "%s\n", e.what());
        return 2;
    }
}
