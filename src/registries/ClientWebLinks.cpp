/*
 * Checks typed e-mail and site text, builds a QUrl from it, and opens URLs through a replaceable
 * opener. The builders return nullopt for refused text, so a caller has a URL to pass to abrir
 * only when the checks passed.
 */
#include "registries/ClientWebLinks.h"

#include <QDesktopServices>
#include <QRegularExpression>

namespace kv::registries {

namespace {

ClientWebLinks::Abridor& abridor()
{
    // One opener for the whole program, created empty on first use and shared by abrir and
    // setAbridor.
    static ClientWebLinks::Abridor a;
    return a;
}

}  // namespace

std::optional<QUrl> ClientWebLinks::email(const QString& endereco)
{
    const QString e = endereco.trimmed();
    // "?" and "&" would start mail header fields after the address, so text holding them is
    // refused whole, not trimmed.
    static const QRegularExpression proibidos(QStringLiteral("[\\s?&#:/\\\\<>\"']"));
    if (!e.contains(QLatin1Char('@')) || !e.contains(QLatin1Char('.')) || e.contains(proibidos))
        return std::nullopt;
    QUrl url;
    url.setScheme(QStringLiteral("mailto"));
    url.setPath(e);
    if (!url.isValid())
        return std::nullopt;
    return url;
}

std::optional<QUrl> ClientWebLinks::site(const QString& site)
{
    const QString s = site.trimmed();
    if (s.isEmpty() || s.contains(QRegularExpression(QStringLiteral("\\s"))))
        return std::nullopt;
    const bool comEsquema = s.contains(QStringLiteral("://"));
    const QUrl url(comEsquema ? s : QStringLiteral("http://") + s, QUrl::StrictMode);
    const QString esquema = url.scheme().toLower();
    if (!url.isValid() || url.host().isEmpty() ||
        (esquema != QLatin1String("http") && esquema != QLatin1String("https")))
        return std::nullopt;
    return url;
}

bool ClientWebLinks::abrir(const QUrl& url)
{
    // Setting an empty function brings the desktop's handler back.
    return abridor() ? abridor()(url) : QDesktopServices::openUrl(url);
}

void ClientWebLinks::setAbridor(Abridor a)
{
    abridor() = std::move(a);
}

}  // namespace kv::registries
