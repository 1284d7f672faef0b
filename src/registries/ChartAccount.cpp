/*
 * Looks up an account in the local chart table and formats its codes. localizar copies the fields
 * into a ChartAccount, which therefore stays usable after the table is released.
 */
#include "registries/ChartAccount.h"

#include "common/LocalAccountingTables.h"
#include "platform/ParadoxTable.h"

namespace kv::registries {

QString ChartAccount::contaCompleta() const
{
    return grupo + subGrupo + conta;
}

QString ChartAccount::grupoFormatado() const
{
    const QString g = grupo.leftJustified(5, QLatin1Char(' '));
    QString texto = QStringLiteral("%1.%2.%3.%4").arg(g.at(0)).arg(g.at(1)).arg(g.at(2)).arg(g.mid(3, 2));
    if (grau == 6)
        texto += QLatin1Char('.') + subGrupo.trimmed();
    return texto;
}

std::optional<ChartAccount> ChartAccount::localizar(const QString& conta)
{
    const QString codigo = conta.trimmed();
    if (codigo.isEmpty())
        return std::nullopt;
    LocalAccountingTables& tabelas = LocalAccountingTables::instance();
    if (!tabelas.AbrirArquivoPlanoContas(1))
        return std::nullopt;
    std::optional<ChartAccount> achada;
    if (tabelas.LocalizarConta(codigo)) {
        paradox::ParadoxTable& plano = *tabelas.planoContas();
        ChartAccount c;
        c.conta = plano.text(QStringLiteral("Pl_Cta")).trimmed();
        c.descricao = plano.text(QStringLiteral("Pl_Des")).trimmed();
        // Unlike the reduced code, the group is not trimmed, because its characters are read by
        // position.
        c.grupo = plano.text(QStringLiteral("Pl_Gp1"));
        c.subGrupo =
            plano.hasField(QStringLiteral("Pl_Gp2")) ? plano.text(QStringLiteral("Pl_Gp2")) : QString();
        c.grau = plano.value(QStringLiteral("Pl_Gra")).toInt();
        achada = c;
    }
    // Once the chart is open, both outcomes must reach this release, so no early return belongs
    // above it.
    tabelas.AbrirArquivoPlanoContas(2);
    return achada;
}

}  // namespace kv::registries
