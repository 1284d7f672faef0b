#include "reportgen/TabelaVedada.h"

#include "reportgen/ReportQuery.h"

#include <QStringList>

namespace kv::reportgen {

QString nomeComoOMotorLe(const QString& nome)
{
    const QString t = nome.trimmed();
    if (t.size() >= 2 && t.startsWith(QLatin1Char('"')) && t.endsWith(QLatin1Char('"'))) {
        QString dentro = t.mid(1, t.size() - 2);
        dentro.replace(QStringLiteral("\"\""), QStringLiteral("\""));
        return dentro;
    }
    return t.toUpper();
}

bool tabelaVedada(const QString& nome)
{
    // A quoted name keeps its case, but the engine's own tables are upper
    // case: compare upper-cased either way, so "rdb$relations" quoted is
    // refused too even if it names nothing.
    const QString n = nomeComoOMotorLe(nome).trimmed().toUpper();
    static const QStringList prefixos{QStringLiteral("RDB$"), QStringLiteral("MON$"), QStringLiteral("SEC$"),
                                      QStringLiteral("KV_")};
    for (const QString& p : prefixos)
        if (n.startsWith(p))
            return true;
    return ConsultaDoRelatorio::tabelasProtegidas().contains(n);
}

TabelaVedadaRecusada::TabelaVedadaRecusada(const QString& nome)
    : std::runtime_error(
          QStringLiteral("A tabela %1 não pode ser lida pelo gerador de relatórios.").arg(nome.trimmed()).toStdString())
{
}

void recusarTabelaVedada(const QString& nome)
{
    if (tabelaVedada(nome))
        throw TabelaVedadaRecusada(nome);
}

}  // namespace kv::reportgen
