/*
 * Formats accounting entries as text: records for other software, worksheet rows, log lines and
 * dates. The functions keep no state and write no file; they hand strings back. For layouts 1 and
 * 2, GravarRegistroTexto first checks the fields that must not be cut, then appends the fields
 * from left to right, each filling its width, so a field's position follows from the order of the
 * calls. ValorRegistro supplies the amount's text to both the records and the worksheet.
 */
#include "accounting/IntegrationRecords.h"

#include "common/Formatting.h"

#include <QStringView>

#include <algorithm>

namespace kv::accounting {

// 1234.5 gives "1234,50". The width checks of the layouts measure this finished text, so the comma
// and a minus sign take up positions.
QString ValorRegistro(const Decimal& valor)
{
    return valor.rounded(2).toString(2).replace(QLatin1Char('.'), QLatin1Char(','));
}

namespace {

// A text field at the end of `registro`: cut to its width, filled with
// blanks.
void irTexto(QString& registro, const QString& texto, int largura)
{
    // "AB" in width 3 becomes "AB " and "ABCD" becomes "ABC"; an empty text still takes its full
    // width in blanks, which keeps the later fields in place.
    const qsizetype tamanho = std::min<qsizetype>(texto.size(), largura);
    registro.append(QStringView(texto).left(tamanho));
    registro.resize(registro.size() + largura - tamanho, QLatin1Char(' '));
}

// A field right-aligned in its width (never cut: the caller checked it).
void irDireita(QString& registro, const QString& texto, int largura)
{
    // "1234,50" in width 16 gets 9 blanks in front. A longer text would get none and push the
    // record past its length.
    registro.resize(registro.size() + std::max<qsizetype>(0, largura - texto.size()), QLatin1Char(' '));
    registro.append(texto);
}

// A field that must not be cut: false when it does not fit.
bool irCabe(const QString& campo, const QString& valor, int largura, QString* recusa)
{
    if (valor.size() <= largura)
        return true;
    // `recusa` may be null when the caller only needs to know that the record was refused.
    if (recusa)
        *recusa = QString::fromUtf8("Registro não gravado: ") + campo + " \"" + valor + QString::fromUtf8("\" maior que ") +
                  QString::number(largura) + QString::fromUtf8(" posições.");
    return false;
}

// Layout 3 has no quoting, so a ";" left in a text would shift the fields after it.
QString irSemSeparador(const QString& texto)
{
    QString t = texto;
    return t.replace(QLatin1Char(';'), QLatin1Char(','));
}

}  // namespace

std::optional<QString> GravarRegistroTexto(int layout, const RegistroTexto& r, QString* recusa)
{
    // Cleared first, so a message from an earlier call does not survive a success. An unknown
    // layout also leaves it empty, which tells that case from a field that did not fit.
    if (recusa)
        recusa->clear();
    const QString dia = StrZero(r.dia, 2);
    const QString mes = StrZero(r.mes, 2);
    const QString valor = ValorRegistro(r.valor);
    switch (layout) {
    case 1: {
        // The checks stop at the first field that fails, so the message names just that one. They
        // run before any text is appended; a refused entry yields no partial record.
        if (!irCabe(QString::fromUtf8("Conta Débito"), r.contaDebito, 15, recusa) ||
            !irCabe(QString::fromUtf8("Conta Crédito"), r.contaCredito, 15, recusa) ||
            !irCabe(QStringLiteral("Valor"), valor, 16, recusa))
            return std::nullopt;
        QString registro;
        registro.reserve(152);
        // The widths add up to 152: 2+1+2+3+15+49+15+49+16. The second histories and the document
        // have no field in this layout.
        irTexto(registro, dia, 2);
        registro.append(QLatin1Char('/'));
        irTexto(registro, mes, 2);
        irTexto(registro, r.lote, 3);
        irTexto(registro, r.contaDebito, 15);
        irTexto(registro, r.historicoDebito1, 49);
        irTexto(registro, r.contaCredito, 15);
        irTexto(registro, r.historicoCredito1, 49);
        irDireita(registro, valor, 16);
        return registro;
    }
    case 2: {
        // Limits differ from layout 1: accounts may have 18 characters but the value only 14, so a
        // 15-character value passes there and is refused here.
        if (!irCabe(QString::fromUtf8("Conta Débito"), r.contaDebito, 18, recusa) ||
            !irCabe(QString::fromUtf8("Conta Crédito"), r.contaCredito, 18, recusa) ||
            !irCabe(QStringLiteral("Valor"), valor, 14, recusa))
            return std::nullopt;
        QString registro;
        registro.reserve(264);
        // No slash between day and month here. The widths add up to 264:
        // 2+2+3+7+18+50+50+18+50+50+14.
        irTexto(registro, dia, 2);
        irTexto(registro, mes, 2);
        irTexto(registro, r.lote, 3);
        irTexto(registro, r.documento, 7);
        irTexto(registro, r.contaDebito, 18);
        irTexto(registro, r.historicoDebito1, 50);
        irTexto(registro, r.historicoDebito2, 50);
        irTexto(registro, r.contaCredito, 18);
        irTexto(registro, r.historicoCredito1, 50);
        irTexto(registro, r.historicoCredito2, 50);
        irDireita(registro, valor, 14);
        return registro;
    }
    // Nothing is cut or refused in this layout. Of the date only the day is written, and the four
    // histories share the last field, so an empty one still leaves its joining blank.
    case 3:
        return dia + ";" + irSemSeparador(r.contaDebito) + ";" + irSemSeparador(r.contaCredito) + ";" + valor + ";" +
               irSemSeparador(r.historicoDebito1) + " " + irSemSeparador(r.historicoDebito2) + " " +
               irSemSeparador(r.historicoCredito1) + " " + irSemSeparador(r.historicoCredito2);
    default:
        return std::nullopt;
    }
}

QString SeparadorPlanilha()
{
    return "+" + Replicate("-", 6) + "+" + Replicate("-", 9) + "+" + Replicate("-", 9) + "+" + Replicate("-", 7) +
           "+" + Replicate("-", 4) + "+" + Replicate("-", 77) + "+" + Replicate("-", 12) + "+";
}

QStringList PlanilhaContabilDetalhe(int dia, int mes, const QString& contaDebito, const QString& contaCredito,
                                    const QString& documento, const QString& tipo, const QString& historico1,
                                    const QString& historico2, const Decimal& valor, const QString& descricaoDespesa)
{
    // A first history of blanks counts as empty. The second brings its own leading blank, so alone
    // it starts one position in: "NF 10" prints as " NF 10".
    QString historico = historico1.trimmed().isEmpty() ? QString() : historico1;
    if (!historico2.trimmed().isEmpty())
        historico += " " + historico2;
    QStringList linhas;
    // The cells are 6, 9, 9, 7, 4, 77 and 12 wide, as in SeparadorPlanilha and the page header.
    // `tipo` is not padded, so it must have two characters to fill its cell of 4.
    linhas << "|" + StrZero(dia, 2) + "/" + StrZero(mes, 2) + " " + "|" + PadR(contaDebito, 9) + "|" +
                  PadR(contaCredito, 9) + "|" + PadR(documento, 7) + "|" + " " + tipo + " " + "|" +
                  PadR(historico, 77) + "|" + PadL(ValorRegistro(valor.abs()), 12) + "|";
    const QString despesa = descricaoDespesa.trimmed();
    if (!despesa.isEmpty())
        linhas << "|      |         |         |       |    |" + PadR(despesa, 77) + "|" + Replicate(" ", 12) + "|";
    linhas << SeparadorPlanilha();
    return linhas;
}

QString DataBarras(const QDate& data)
{
    int ano = 0, mes = 0, dia = 0;
    data.getDate(&ano, &mes, &dia);
    // The digits below are worked out for four-digit years only; other years and invalid dates go
    // through QDate's own formatting.
    if (!data.isValid() || ano < 1 || ano > 9999)
        return data.toString(QStringLiteral("dd/MM/yyyy"));
    // For 2024 the year digits come from 2024/1000 = 2, 20%10 = 0, 202%10 = 2 and 2024%10 = 4. The
    // array has no terminating zero, so its length is passed on.
    const char texto[10] = {char('0' + dia / 10), char('0' + dia % 10), '/', char('0' + mes / 10),
                            char('0' + mes % 10), '/', char('0' + ano / 1000), char('0' + ano / 100 % 10),
                            char('0' + ano / 10 % 10), char('0' + ano % 10)};
    return QString::fromLatin1(texto, 10);
}

QString LinhaLog(const QString& tipo, const QString& codigo, const QString& chave, const QString& mensagem)
{
    QString linha;
    linha.reserve(std::max<qsizetype>(chave.size(), 15) + std::max<qsizetype>(mensagem.size(), 97) + 20);
    linha.append(QLatin1String("| "));
    linha.append(PadC(tipo, 3));
    linha.append(QLatin1String(" | "));
    linha.append(PadC(codigo, 4));
    linha.append(QLatin1String("| "));
    linha.append(chave);
    // Pads the key just appended. A 12-character key gets 3 blanks; for one of 20 the target is
    // shorter than the line, and the max keeps resize from cutting it, so the later columns move
    // right.
    linha.resize(std::max<qsizetype>(linha.size(), linha.size() - chave.size() + 15), QLatin1Char(' '));
    linha.append(QLatin1String(" | "));
    linha.append(mensagem);
    // The same for the message, with 97 as the width.
    linha.resize(std::max<qsizetype>(linha.size(), linha.size() - mensagem.size() + 97), QLatin1Char(' '));
    linha.append(QLatin1Char('|'));
    return linha;
}

}  // namespace kv::accounting
