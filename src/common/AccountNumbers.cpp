/*
 * Computes an account code's check digit and proposes the reduced code for a new account. The
 * proposal comes from scans of the whole chart of accounts through the shared
 * LocalAccountingTables handle, so it moves that table's cursor. It only suggests a number:
 * nothing is written or reserved.
 */
#include "common/AccountNumbers.h"

#include "common/Formatting.h"
#include "common/LocalAccountingTables.h"
#include "common/TEmpresaDados.h"
#include "platform/ConversionError.h"
#include "platform/ParadoxTable.h"

namespace kv {

// Example: "10012" uses 0, 0, 1 and 2, so 0*9 + 0*8 + 1*7 + 2*6 = 19, and 19 % 11 gives "8". The
// first character takes no part.
QString CalcularDigitoConta(const QString& conta)
{
    static const int pesos[] = {9, 8, 7, 6};
    int soma = 0;
    for (int i = 0; i < 4; ++i) {
        // A code shorter than five characters yields a null QChar here, which sorts below '0' and
        // so throws like a letter would.
        const QChar c = conta.mid(i + 1, 1).isEmpty() ? QChar() : conta.at(i + 1);
        if (c < QLatin1Char('0') || c > QLatin1Char('9'))
            throw ConversionError("'" + conta + QString::fromUtf8("' não é uma conta válida."));
        soma += pesos[i] * c.digitValue();
    }
    const int resto = soma % 11;
    return resto == 0 || resto == 10 ? QStringLiteral("1") : QString::number(resto);
}

namespace {

// The highest numeric reduced code among the rows that pass; -1 when none.
template <typename Passa>
qint64 maiorContaNumerica(paradox::ParadoxTable& plano, Passa passa)
{
    // Starts at -1 so that a chart whose highest code is 0 differs from one with no numeric code.
    qint64 maior = -1;
    for (plano.first(); !plano.eof(); plano.next()) {
        if (!passa(plano))
            continue;
        bool ok = false;
        const qint64 n = plano.text(QStringLiteral("Pl_Cta")).trimmed().toLongLong(&ok);
        if (ok)
            maior = std::max(maior, n);
    }
    return maior;
}

}  // namespace

QString ProximaContaContabil(const QString& grupoAnterior, const QString& grupo, const QString& contaAtual)
{
    LocalAccountingTables& tabelas = LocalAccountingTables::instance();
    if (!tabelas.AbrirArquivoPlanoContas(1))
        return {};
    paradox::ParadoxTable& plano = *tabelas.TaPlanoPesq();
    plano.refresh();
    const bool seteDigitos = EmpresaDados().PlanoConfigurado == QLatin1String("True");
    // With seven digits, "1110102" splits into "11101" and "02".
    const QString gp1 = seteDigitos ? grupo.left(5) : grupo;
    const QString gp2 = seteDigitos ? grupo.mid(5, 2) : QString();
    const QString grau = seteDigitos ? EmpresaDados().NiveisPlano : QStringLiteral("4");

    // The chart's highest code + 1: "00001" on a chart without a numeric code.
    auto doPlano = [&] {
        const qint64 maior = maiorContaNumerica(plano, [](paradox::ParadoxTable&) { return true; });
        return StrZero(int(maior < 0 ? 1 : maior + 1), 5);
    };
    const bool achado = seteDigitos
                            ? plano.locate({"Pl_Gp1", "Pl_Gp2", "Pl_Gra"}, {gp1, gp2, grau}, true)
                            : plano.locate({"Pl_Gp1", "Pl_Gra"}, {gp1, grau}, true);
    if (!achado)
        return doPlano();
    // Checked only after the group was found, so an unchanged group missing from the chart still
    // gets a new code.
    if (grupoAnterior == grupo)
        return contaAtual;
    const QString g1 = gp1.trimmed(), g2 = gp2.trimmed();
    const qint64 maiorGrupo = maiorContaNumerica(plano, [&](paradox::ParadoxTable& t) {
        return t.text(QStringLiteral("Pl_Gp1")).trimmed() == g1 &&
               (!seteDigitos || t.text(QStringLiteral("Pl_Gp2")).trimmed() == g2);
    });
    // A group without numeric codes counts as 0 and proposes "00001"; if another group already
    // holds that, the chart-wide number is used.
    const QString candidata = StrZero(int(std::max<qint64>(maiorGrupo, 0) + 1), 5);
    if (grupo.trimmed().isEmpty() || plano.locate({"Pl_Cta"}, {candidata}, true))
        return doPlano();
    return candidata;
}

}  // namespace kv
