#pragma once

#include <QString>
#include <QUrl>

#include <functional>
#include <optional>

namespace kv::registries {

// The client's e-mail and site as addresses the desktop opens: always a URL
// of a known scheme built from the typed text, never a command line.
class ClientWebLinks {
public:
    // "mailto:" and the address, when it holds "@" and "." and nothing that
    // would make it another URL (blanks, "?", "&", "#", ":", "/", "\").
    static std::optional<QUrl> email(const QString& endereco);
    // "http://" and the site; a site typed with its scheme keeps it when it
    // is http or https. Another scheme, or no host, gives nothing.
    static std::optional<QUrl> site(const QString& site);

    // Opens the URL with the desktop's handler (tests put a recorder here).
    using Abridor = std::function<bool(const QUrl&)>;
    static bool abrir(const QUrl& url);
    static void setAbridor(Abridor abridor);
};

}  // namespace kv::registries
