#include "reportgen/TfrmGeradorRelatorios.h"

#include "common/Formatting.h"
#include "reportgen/ReportSql.h"
#include "ui/NumberMask.h"

#include <QSqlQuery>

#include <algorithm>

namespace kv::reportgen {

namespace {

const QString kFimDoFormulario = QStringLiteral("Fim do Formulário");

}  // namespace

QList<TfrmGeradorRelatorios::Campo> TfrmGeradorRelatorios::camposDoLayout(int layout)
{
    QSqlQuery q =
        consultar(QStringLiteral("select CF_LINHA, CF_COLUNA, CF_TAMANHO, CF_TITULO from AACHEQUEFIELD "
                                 "where C_REGISTRO = :LAYOUT order by CF_LINHA, CF_COLUNA, CF_REGISTRO"),
                  {{QStringLiteral("LAYOUT"), layout}});
    QList<Campo> campos;
    while (q.next())
        campos.append(
            {q.value(0).toInt(), q.value(1).toInt(), q.value(2).toInt(), q.value(3).toString().trimmed()});
    return campos;
}

QStringList TfrmGeradorRelatorios::linhasDoCheque(const QList<Campo>& campos, const ui::TCheque& cheque,
                                                  const QString& condicao, bool avulso, bool verso)
{
    QString extenso = QStringLiteral("(") + ValorPorExtenso(cheque.Valor).trimmed() + QStringLiteral(")");
    const QDate dia = cheque.Data.date();
    QStringList saida;
    int atual = 1;
    for (const Campo& c : campos) {
        const QString t = c.titulo.trimmed().toUpper();
        const bool fim = c.titulo.trimmed() == kFimDoFormulario || t == kFimDoFormulario.toUpper();
        // A loose cheque is fed by hand: it is not advanced to the end of a form.
        if (c.linha != atual && !(fim && avulso))
            for (int i = atual; i < c.linha; ++i)
                saida << QString();
        const QString frente = Space(c.coluna);
        if (t == QLatin1String("VALOR")) {
            // The value in normal pitch between the condensed text.
            saida << QChar(18) + frente +
                         PadC(QStringLiteral("(") + ui::formatNumber(cheque.Valor, QStringLiteral("###,###,##0.00")) +
                                  QStringLiteral(")"),
                              c.tamanho) +
                         QChar(15);
        } else if (t == QLatin1String("EXTENSO1")) {
            if (c.tamanho >= extenso.size()) {
                saida << frente + extenso + Replicate(QStringLiteral("*"), c.tamanho - int(extenso.size()));
                extenso.clear();
            } else {
                // Cut at the last blank that fits; the rest goes to the second line.
                const qsizetype branco = extenso.lastIndexOf(QLatin1Char(' '), std::max(c.tamanho - 1, 0));
                if (branco < 0 || c.tamanho <= 0) {
                    saida << frente;
                } else {
                    saida << frente + extenso.left(branco);
                    extenso = extenso.mid(branco + 1);
                }
            }
        } else if (t == QLatin1String("EXTENSO2")) {
            if (!extenso.trimmed().isEmpty())
                saida << frente + extenso + Replicate(QStringLiteral("*"), c.tamanho - int(extenso.size()));
            else
                saida << frente + Replicate(QStringLiteral("*"), c.tamanho);
        } else if (t == QLatin1String("FAVORECIDO")) {
            saida << frente + cheque.Favorecido;
        } else if (t == QLatin1String("DATA")) {
            saida << frente + PadL(PadR(condicao.left(22), 22) + QLatin1Char(' ') + PadC(StrZero(dia.day(), 2), 5) +
                                       QStringLiteral("    ") + PadR(NomeDoMes(dia.month()), 18) +
                                       QStringLiteral("    ") + QString::number(dia.year()),
                                   c.tamanho);
        }
        atual = c.linha + 1;
    }
    if (verso)
        for (const QString& v : {cheque.VersoCheque1, cheque.VersoCheque2, cheque.VersoCheque3, cheque.VersoCheque4,
                                 cheque.VersoCheque5, cheque.VersoCheque6})
            saida << Space(15) + v;
    return saida;
}

bool TfrmGeradorRelatorios::Executar(const QString& Condicao, const QString& /*Opcao*/,
                                     const QString& ImprimirVerso)
{
    if (!Imprime1.Cheque.Cheque || Imprime1.Cheque.PegadoBanco)
        return false;
    const QList<Campo> campos = camposDoLayout(Imprime1.Cheque.LayOut);
    if (campos.isEmpty())
        return false;
    const QStringList linhas = linhasDoCheque(campos, Imprime1.Cheque, Condicao, ChequeAvulso,
                                              ImprimirVerso.trimmed().toUpper() == QLatin1String("S"));
    Imprime1.Linhas = ui::TImprime::SemLimiteDeLinhas;
    Imprime1.ImprimeCabecalho = false;
    try {
        Imprime1.IniciarImpressao();
        for (const QString& l : linhas)
            Imprime1.ImprimirLinha(l);
        Imprime1.FinalizarImpressao();
    } catch (const ui::ImpressaoError&) {
        return false;
    }
    return true;
}

}  // namespace kv::reportgen
