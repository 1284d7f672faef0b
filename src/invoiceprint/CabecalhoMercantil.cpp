/*
 * Prints the top of each sheet of a goods invoice, one text line after another, with blanks and
 * field widths set for the form of each layout. A short-lived object first refreshes the
 * operation's natures, then stops if the layout is not in the list of known ones. Otherwise it
 * reads the duplicatas, prepares the address, hour and direction, and passes control to the
 * layout's method. Pitch codes stay in force from line to line, so the order of the lines counts
 * as much as their content. The free functions at the end hold the rules on direction, natures and
 * fiscal classes that the object relies on.
 */
#include "invoiceprint/CabecalhoMercantil.h"

#include "common/Formatting.h"
#include "common/TextPrinter.h"
#include "invoiceprint/ClasseFiscal.h"
#include "invoiceprint/DuplicatasNota.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "platform/ConversionError.h"
#include "platform/TextPrintStream.h"
#include "ui/NumberMask.h"

#include <QDate>

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::trecho;

// The short mask serves layout 27, whose value field is 10 columns wide: six digits, two
// separators and two decimals fill it exactly.
QString valorTitulo(const Decimal& v, bool curto = false)
{
    return ui::formatNumber(v, curto ? QStringLiteral("###,##0.00") : QStringLiteral("###,###,##0.00"));
}

class Cabecalho {
public:
    // A missing NF_REGISTRO becomes 0 through toInt. Only layout 18 uses the number, to look up
    // its fiscal classes.
    explicit Cabecalho(EstadoImpressao& e)
        : e_(e), r_(e.r), layout_(e.config.layoutNota),
          registro_(e.nota.value(QStringLiteral("NF_REGISTRO")).toInt())
    {
    }

    void imprimir()
    {
        // Runs before the layout check, so CfopOperacao is refreshed even when no header is
        // printed.
        cfopsDaOperacao();
        if (!conhecido())
            return;
        // Read again for each sheet, with no cursor: a second sheet shows the same duplicatas as
        // the first, whereas the combined header goes on from where it stopped.
        dups_ = duplicatasDaNota(e_);
        // The comma and the blanks are added whether or not the parts hold text. The layouts cut
        // the result to their own width.
        end_ = r_.Endereco + QStringLiteral(", ") + r_.EnderecoNumero + QLatin1Char(' ') + r_.EnderecoComplemento;
        cob_ = r_.CobrancaEndereco + QStringLiteral(", ") + r_.CobrancaNumero + QLatin1Char(' ') +
               r_.CobrancaComplemento;
        hora_ = trecho(r_.HoraSaida, 1, 2) + QLatin1Char(':') + trecho(r_.HoraSaida, 3, 4);
        // Only on layout 4 does a code starting with 4 count as an exit here. This must be settled
        // before the switch, as marca and several layouts read it.
        saida_ = notaDeSaida(r_.NaturezaCodigo, layout_ == 4);
        // Needs the same numbers as LayoutCabecalhoMercantil: a case missing from that list is
        // never reached, and a listed number without a case prints nothing. Two methods serve two
        // layouts each and take the number to pick the differences.
        switch (layout_) {
        case 1: layout1(); break;
        case 2: layout2(); break;
        case 3: layout3ou5(3); break;
        case 4: layout4(); break;
        case 5: layout3ou5(5); break;
        case 6: layout6(); break;
        case 7: layout7ou9(7); break;
        case 9: layout7ou9(9); break;
        case 11: layout11(); break;
        case 12: layout12(); break;
        case 13: layout13(); break;
        case 16: layout16(); break;
        case 17: layout17(); break;
        case 18: layout18(); break;
        case 21: layout21(); break;
        case 22: layout22(); break;
        case 26: layout26(); break;
        case 27: layout27(); break;
        case 28: layout28(); break;
        case 29: layout29(); break;
        case 30: layout30(); break;
        case 31: layout31(); break;
        default: break;
        }
    }

private:
    bool conhecido() const
    {
        return LayoutCabecalhoMercantil(layout_);
    }

    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void pular(int n) { PularLinhas(*e_.saida, n); }
    // cond blank(n) norm "X" cond, n for the direction.
    QString marca(int saida, int entrada) const
    {
        // The blanks count in cond, the X prints in norm, and the closing kCond leaves cond in
        // force for later lines that carry no code. marca(92, 107) puts the X after 92 blanks for
        // an exit and after 107 for an entry.
        return kCond + bl(saida_ ? saida : entrada) + kNorm + QLatin1Char('X') + kCond;
    }
    QString ld(int n) const { return LinhaDuplicata(dups_, n, layout_); }

    // Step 1: the operation's natures, looked up among exits or entries.
    void cfopsDaOperacao()
    {
        // When cfopsLidos is set its text is used and no query runs. The result replaces the old
        // text, so an operation that is not found leaves it empty.
        r_.CfopOperacao = e_.cfopsLidos ? *e_.cfopsLidos : CfopsDaOperacao(e_.nota, r_.NaturezaCodigo);
    }

    void layout1()
    {
        pular(4);
        l(marca(92, 107));
        pular(4);
        // Cutting and padding to the same 40 columns makes the nature code start at one place
        // whatever the length of the description.
        l(bl(6) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 40), 40) + kNorm + bl(1) + r_.NaturezaCodigo + bl(1) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + bl(20) + esq(r_.Destinatario, 40) + bl(29) + esq(r_.CnpjCpf, 20) + bl(12) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(6) + esq(trecho(end_, 1, 65), 66) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(9) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(9) + r_.DataSaida);
        pular(1);
        l(kCond + bl(6) + esq(r_.Cidade, 40) + bl(4) + esq(r_.Telefone, 15) + bl(11) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(17) + hora_);
        pular(1);
        // The labels are printed with the data, so they appear even when the billing number or
        // postal code is empty.
        l(kCond + bl(6) + esq(r_.CobrancaEndereco, 40) + bl(1) + QStringLiteral("Numero :") +
          esq(r_.CobrancaNumero, 6) + bl(1) + QStringLiteral("Cep:") + esq(r_.CobrancaCep, 9) + bl(2) +
          esq(r_.CobrancaCidade, 30) + bl(6) + esq(r_.CobrancaUf, 2));
        pular(3);
        // The invoice number fills two boxes of this row. The total between them sits in a
        // right-aligned field of 16, so the second number does not move with the amount.
        l(bl(14) + r_.NumeroNota + bl(32) + dir(r_.ValorTotalNota, 16) + bl(21) + r_.NumeroNota + bl(20) +
          r_.CondicaoPagamento);
        pular(1);
        l(bl(42) + r_.ValorExtenso);
        pular(4);
    }

    void layout2()
    {
        pular(4);
        l(marca(95, 108));
        pular(3);
        l(bl(5) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 36), 36) + bl(1) + r_.NaturezaCodigo + bl(1) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + bl(5) + esq(r_.Destinatario, 40) + bl(49) + esq(r_.CnpjCpf, 10) + bl(21) + r_.DataEmissao);
        // This form has no free row between recipient and address, so no pular comes before this
        // line as it does in layout 1.
        l(kCond + bl(5) + esq(trecho(end_, 1, 65), 74) + esq(trecho(r_.Bairro, 1, 22), 25) + bl(12) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(9) + r_.DataSaida);
        pular(1);
        l(kCond + bl(5) + esq(r_.Cidade, 40) + bl(17) + esq(r_.Telefone, 15) + bl(11) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(17) + hora_);
        pular(3);
    }

    // Layouts 3 and 5 print the mark at one place, exit or entry.
    void layout3ou5(int n)
    {
        // Everything that differs between the two forms hangs on this flag; a change to a line
        // without it moves both.
        const bool tres = n == 3;
        pular(tres ? 2 : 4);
        l(kCond + bl(tres ? 81 : 80) + kNorm + QLatin1Char('X') + kCond);
        pular(tres ? 3 : 4);
        l(bl(5) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 36), 36) + bl(3) + r_.NaturezaCodigo + bl(1) +
          r_.InscricaoEstadualEmitente);
        pular(tres ? 2 : 1);
        l(kCond + bl(5) + esq(r_.Destinatario, 40) + bl(40) + esq(r_.CnpjCpf, 10) + bl(21) + r_.DataEmissao);
        pular(1);
        // The district's width and the gap after it balance out: 25 + 12 and 29 + 8 both make 37,
        // so the postal code starts in the same column on both forms.
        l(kCond + bl(5) + esq(trecho(end_, 1, 65), 64) + esq(trecho(r_.Bairro, 1, 22), tres ? 25 : 29) +
          bl(tres ? 12 : 8) + esq(trecho(r_.Cep, 1, 9), 9) + bl(9) + r_.DataSaida);
        pular(1);
        l(kCond + bl(5) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 13) + bl(11) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(17) + hora_);
        // Closes the header with eleven skipped rows, as no duplicatas are printed here.
        pular(11);
    }

    void layout4()
    {
        pular(3);
        // marca does not fit here, because the invoice number follows the X before the closing
        // kCond. The entry X sits 96 - 82 = 14 columns further right, and the gap to the number
        // drops from 20 to 10.
        l(saida_ ? kCond + bl(82) + kNorm + QLatin1Char('X') + bl(20) + r_.NumeroNota + kCond
                 : kCond + bl(96) + kNorm + QLatin1Char('X') + bl(10) + r_.NumeroNota + kCond);
        pular(3);
        l(kCond + esq(trecho(r_.NaturezaDescricao, 1, 36), 36) + bl(6) + r_.NaturezaCodigo + bl(12) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + esq(r_.Destinatario, 40) + bl(43) + esq(r_.CnpjCpf, 10) + bl(19) + r_.DataEmissao);
        pular(1);
        // This form takes the billing street, district and postal code, so cob_ stands where other
        // layouts print end_.
        l(kCond + esq(trecho(cob_, 1, 65), 70) + esq(trecho(r_.CobrancaBairro, 1, 22), 25) + bl(6) +
          esq(trecho(r_.CobrancaCep, 1, 9), 9) + bl(10) + r_.DataSaida);
        pular(1);
        l(kCond + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 13) + bl(11) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(18) + hora_);
        // A row with nothing but the code: it counts as a row of the form and sets cond for what
        // follows.
        l(kCond);
        pular(2);
        grade(QString());
        pular(3);
    }

    // Layouts 4 and 6: three lines of the first nine duplicatas, by columns.
    void grade(const QString& margem)
    {
        // Three rows go out in any case, filled down the columns: 1, 4, 7, then 2, 5, 8, then 3,
        // 6, 9. The numbers start at 1, and a tenth duplicata is not printed.
        for (int k = 1; k <= 3; ++k)
            l(margem + ld(k) + ld(k + 3) + ld(k + 6));
    }

    void layout6()
    {
        pular(3);
        // The mark has one fixed place on this form; saida_ plays no part.
        l(kCond + bl(96) + kNorm + QLatin1Char('X') + kCond);
        pular(5);
        l(bl(5) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 42), 42) + bl(3) + r_.NaturezaCodigo + bl(1) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + bl(5) + esq(r_.Destinatario, 40) + bl(40) + esq(r_.CnpjCpf, 10) + bl(21) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(5) + esq(trecho(end_, 1, 70), 72) + esq(trecho(r_.Bairro, 1, 20), 20) + bl(8) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(9) + r_.DataSaida);
        pular(1);
        l(kCond + bl(5) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 13) + bl(11) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(17) + hora_);
        pular(2);
        // The same grid as in layout 4, moved five columns right to meet the margin of the rows
        // above.
        grade(bl(5));
        pular(3);
    }

    void layout7ou9(int n)
    {
        const bool sete = n == 7;
        pular(1);
        // The invoice number stands alone after 152 blanks in norm; marca on the next line goes
        // back to cond.
        l(kNorm + bl(152) + r_.NumeroNota);
        l(marca(sete ? 93 : 90, 108));
        pular(sete ? 4 : 5);
        l(bl(6) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 40), sete ? 38 : 36) + kNorm + bl(1) +
          r_.NaturezaCodigo + bl(sete ? 1 : 3) + r_.InscricaoEstadualEmitente);
        pular(sete ? 2 : 3);
        l(kCond + bl(6) + esq(r_.Destinatario, 40) + bl(44) + esq(r_.CnpjCpf, 20) + bl(13) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(6) + esq(trecho(end_, 1, 65), sete ? 66 : 68) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(8) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(12) + r_.DataSaida);
        pular(1);
        l(kCond + bl(6) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 15) + bl(14) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(12) + hora_);
        pular(sete ? 1 : 2);
        // The payment condition is not padded, so the total after it moves with the length of that
        // text.
        l(bl(6) + r_.NumeroNota + bl(6) + r_.CondicaoPagamento + bl(4) + dir(r_.ValorTotalNota, 16));
        pular(sete ? 3 : 4);
    }

    // " dd   mm  yyyy" of the issue date; a date that does not read ends
    // the run with the invoice's number and the text.
    QString dataEmQuadros() const
    {
        // Only dd/MM/yyyy reads, and an empty text fails too. "05/03/2024" becomes " 05   03
        // 2024", with gaps that set day, month and year apart.
        const QDate d = QDate::fromString(r_.DataEmissao, QStringLiteral("dd/MM/yyyy"));
        if (!d.isValid())
            throw ConversionError(QStringLiteral("Nota Fiscal %1: a data de emissão \"%2\" não é uma data válida.")
                                      .arg(r_.NumeroNota, r_.DataEmissao));
        return d.toString(QStringLiteral(" dd   MM  yyyy"));
    }

    void layout11()
    {
        pular(3);
        l(marca(90, 108));
        pular(9);
        l(bl(6) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 40), 36) + kNorm + bl(3) + r_.NaturezaCodigo + bl(3) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        // Built once for both date places of this layout; the second, where other layouts print
        // the exit date, takes the issue date as well. A date that does not read throws here,
        // after the mark and nature rows have gone out.
        const QString quadros = dataEmQuadros();
        l(kCond + bl(6) + esq(r_.Destinatario, 40) + bl(44) + esq(r_.CnpjCpf, 20) + bl(13) + quadros);
        pular(1);
        l(kCond + bl(6) + esq(trecho(end_, 1, 65), 68) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(8) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(10) + quadros);
        pular(1);
        l(kCond + bl(6) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 15) + bl(14) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(13) + hora_);
        pular(4);
    }

    void layout12()
    {
        pular(4);
        l(marca(86, 108));
        pular(4);
        l(bl(1) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 40), 36) + bl(4) + r_.NaturezaCodigo + kNorm);
        pular(2);
        l(kCond + bl(1) + esq(r_.Destinatario, 40) + bl(44) + esq(r_.CnpjCpf, 20) + bl(11) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(1) + esq(trecho(end_, 1, 65), 68) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(8) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(8) + r_.DataSaida);
        pular(1);
        l(kCond + bl(1) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 15) + bl(14) + esq(r_.Uf, 2) + bl(5) +
          esq(r_.InscricaoEstadual, 20) + bl(10) + hora_);
        pular(2);
        QString linha;
        // At most three duplicatas go on one row. With none, the row is still printed, empty, to
        // hold its place.
        for (int i = 0; i < dups_.size() && i < 3; ++i)
            linha += bl(1) + dups_[i].numero + bl(6) + esq(valorTitulo(dups_[i].valor), 16) + bl(2) +
                     dataCurta(dups_[i].vencimento) + bl(1);
        l(linha);
        pular(1);
        // Right-aligned in 120 columns, so the condition ends at a fixed column instead of
        // starting at one.
        l(dir(r_.CondicaoPagamento, 120));
        pular(4);
    }

    void layout13()
    {
        // Its slots start as the form's letters on every sheet.
        const QString letras = QStringLiteral("EFGHI");
        // Five is also the length of `letras`, which keeps at(i) in range. Clearing ClasseDaLetra
        // leaves all five letters free for the classes of the new sheet.
        for (int i = 0; i < 5; ++i) {
            e_.classes.LetraClasse[i] = letras.at(i);
            e_.classes.ClasseDaLetra[i].clear();
        }
        pular(2);
        l(kNorm + bl(72) + r_.NumeroNota);
        l(marca(89, 107));
        pular(4);
        l(bl(5) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 34), 35) + kNorm + bl(3) + r_.NaturezaCodigo + bl(1) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + bl(21) + esq(r_.Destinatario, 40) + bl(36) + esq(r_.CnpjCpf, 20) + bl(8) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(13) + esq(trecho(end_, 1, 65), 66) + bl(4) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(3) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(8) + r_.DataSaida);
        l(kCond + bl(13) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 15) + bl(5) + esq(r_.Uf, 2) + bl(18) +
          esq(r_.InscricaoEstadual, 20) + bl(3) + hora_);
        pular(3);
        // Two rows of two: par 0 takes indexes 0 and 1, par 1 takes 2 and 3. A row without
        // duplicatas still prints its 20 blanks, and a fifth duplicata is left out.
        for (int par = 0; par < 2; ++par) {
            QString linha = bl(20);
            for (int i = par * 2; i < par * 2 + 2 && i < dups_.size(); ++i)
                linha += dir(valorTitulo(dups_[i].valor), 35) + bl(10) + dataCurta(dups_[i].vencimento);
            l(linha);
        }
        pular(3);
    }

    void layout16()
    {
        pular(2);
        l(kNorm + bl(73) + r_.NumeroNota);
        pular(1);
        l(marca(87, 108));
        pular(3);
        l(bl(6) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 32), 36) + kNorm + bl(1) + r_.NaturezaCodigo + bl(3) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + bl(6) + esq(r_.Destinatario, 40) + bl(44) + esq(r_.CnpjCpf, 20) + bl(13) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(6) + esq(trecho(end_, 1, 65), 68) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(8) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(10) + r_.DataSaida);
        pular(1);
        l(kCond + bl(6) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 15) + bl(11) + esq(r_.Uf, 2) + bl(8) +
          esq(r_.InscricaoEstadual, 20) + bl(12) + hora_);
        pular(2);
        // Here the unpadded condition comes last, so its length moves nothing else on the row;
        // layouts 7 and 9 have it before the total.
        l(bl(6) + r_.NumeroNota + bl(6) + dir(r_.ValorTotalNota, 16) + bl(4) + r_.CondicaoPagamento);
        pular(3);
    }

    void layout17()
    {
        pular(2);
        // No code opens this row, so its 126 blanks take the pitch left by whatever was printed
        // before.
        l(bl(126) + kNorm + r_.NumeroNota + kCond);
        pular(1);
        l(marca(91, 109));
        pular(3);
        // From here on the rows carry no code: marca left cond in force, and a pitch code added to
        // one row would change all the rows below it.
        l(bl(1) + esq(trecho(r_.NaturezaDescricao, 1, 49), 52) + bl(2) + esq(r_.NaturezaCodigo, 9) + bl(2));
        pular(2);
        l(bl(1) + esq(r_.DestinatarioComplemento, 89) + bl(1) + esq(r_.CnpjCpf, 31) + bl(4) + r_.DataEmissao);
        pular(1);
        l(bl(1) + esq(trecho(end_, 1, 69), 69) + bl(2) + esq(trecho(r_.Bairro, 1, 32), 32) + bl(2) +
          esq(trecho(r_.Cep, 1, 16), 16) + bl(4) + r_.DataSaida);
        pular(1);
        l(bl(1) + esq(r_.Cidade, 58) + bl(2) + esq(r_.Telefone, 19) + bl(2) + esq(r_.Uf, 7) + bl(3) +
          esq(r_.InscricaoEstadual, 29) + bl(5) + hora_);
        pular(3);
    }

    void layout18()
    {
        pular(7);
        // One fixed place for the mark, after 155 blanks, for exits and entries alike.
        l(kCond + bl(155) + kNorm + QLatin1Char('X') + kCond);
        pular(1);
        l(bl(12) + esq(r_.NumeroNota, 28) + r_.DataEmissao);
        pular(1);
        l(bl(25) + r_.CondicaoPagamento);
        // From here two blocks run side by side: duplicatas 1 to 9 on the left, one to a row, and
        // nature, recipient and address on the right. The left text is padded to 46 so that the
        // right block starts after 2 + 46 + 17 = 65 columns.
        l(bl(2) + esq(ld(1), 46) + bl(17) + esq(trecho(r_.NaturezaDescricao, 1, 23), 41) +
          esq(r_.NaturezaCodigo, 20) + r_.InscricaoEstadualEmitente);
        // Rows with only a duplicata also serve as the spacing between the rows of the right
        // block, which is why there is no pular among them.
        l(bl(2) + ld(2));
        l(bl(2) + ld(3));
        l(bl(2) + esq(ld(4), 46) + bl(17) + esq(r_.Destinatario, 93) + esq(r_.CnpjCpf, 41) + r_.DataEmissao);
        l(bl(2) + ld(5));
        l(bl(2) + esq(ld(6), 46) + bl(17) + esq(trecho(end_, 1, 42), 74) + esq(trecho(r_.Bairro, 1, 17), 30) +
          esq(trecho(r_.Cep, 1, 11), 25) + r_.DataSaida);
        l(bl(2) + ld(7));
        l(bl(2) + esq(ld(8), 46) + bl(17) + esq(r_.Cidade, 56) + esq(r_.Telefone, 26) + esq(r_.Uf, 8) +
          esq(r_.InscricaoEstadual, 39) + hora_);
        l(bl(2) + ld(9));
        // No duplicata is left for this row, so 65 blanks stand in for the whole left block.
        l(bl(65) + esq(r_.CobrancaEndereco, 36) + QLatin1Char(',') + esq(r_.CobrancaNumero, 7) +
          esq(r_.CobrancaCep, 10) + esq(r_.CobrancaCidade, 32) + QLatin1Char('-') + esq(r_.CobrancaUf, 2));
        // Classes 1 and 3 go on this row and 2 and 4 on the next, so the order runs down the
        // columns. Each call runs a query of its own.
        l(bl(4) + esq(ClasseFiscalDoItem(registro_, 1), 18) + esq(ClasseFiscalDoItem(registro_, 3), 16));
        // 4 + 18 + 16 + 27 = 65, which lines the delivery address up under the billing address.
        // The closing kNorm ends the stretch in cond that began with the mark.
        l(bl(4) + esq(ClasseFiscalDoItem(registro_, 2), 18) + esq(ClasseFiscalDoItem(registro_, 4), 16) + bl(27) +
          esq(r_.EntregaEndereco, 36) + QLatin1Char(',') + esq(r_.EntregaNumero, 7) + esq(r_.EntregaCep, 10) +
          esq(r_.EntregaCidade, 32) + QLatin1Char('-') + esq(r_.EntregaUf, 2) + kNorm);
        pular(3);
    }

    void layout21()
    {
        pular(1);
        l(marca(84, 105));
        pular(3);
        l(bl(1) + kCond + esq(trecho(r_.NaturezaDescricao, 1, 36), 36) + kNorm + bl(4) + r_.NaturezaCodigo + bl(3) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + bl(1) + esq(r_.Destinatario, 40) + bl(54) + esq(r_.CnpjCpf, 20) + bl(8) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(1) + esq(trecho(end_, 1, 63), 65) + esq(trecho(r_.Bairro, 1, 23), 29) + bl(8) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(13) + r_.DataSaida);
        l(kCond + bl(8) + esq(r_.Cidade, 40) + bl(2) + esq(r_.Telefone, 15) + bl(12) + esq(r_.Uf, 2) + bl(17) +
          esq(r_.InscricaoEstadual, 20) + bl(5) + hora_);
        pular(2);
        // Part 0 is the number, 1 the due date and anything else the value. An index past the end
        // gives an empty text, so the loop below needs no bounds check of its own.
        const auto texto = [&](int i, int parte) -> QString {
            if (i >= dups_.size())
                return {};
            const Duplicata& d = dups_[i];
            const QString t = parte == 0 ? d.numero : parte == 1 ? dataCurta(d.vencimento) : valorTitulo(d.valor);
            return t.trimmed();
        };
        // Filled by columns: the first row holds duplicatas 1 and 3, the second 2 and 4. Both rows
        // are printed however few there are.
        for (int i = 0; i < 2; ++i)
            l(bl(7) + texto(i, 0) + bl(16) + texto(i, 1) + bl(13) + texto(i, 2) + bl(12) + texto(i + 2, 0) + bl(17) +
              texto(i + 2, 1) + bl(19) + texto(i + 2, 2));
        pular(3);
    }

    void layout22()
    {
        pular(2);
        // An exit has 89 + 33 = 122 blanks in all and an entry 105 + 19 = 124, so the number
        // shifts by only two columns while the X moves sixteen.
        l(saida_ ? kCond + bl(89) + kNorm + QLatin1Char('X') + kCond + bl(33) + kNorm + r_.NumeroNota
                 : kCond + bl(105) + kNorm + QLatin1Char('X') + kCond + bl(19) + kNorm + r_.NumeroNota);
        pular(4);
        l(kCond + esq(trecho(r_.NaturezaDescricao, 1, 32), 32) + bl(3) + r_.NaturezaCodigo + bl(3));
        pular(2);
        l(kCond + bl(6) + esq(r_.Destinatario, 40) + bl(44) + esq(r_.CnpjCpf, 20) + bl(13) + r_.DataEmissao);
        pular(1);
        l(kCond + bl(6) + esq(trecho(end_, 1, 65), 71) + esq(trecho(r_.Bairro, 1, 22), 22) + bl(5) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(10) + r_.DataSaida);
        pular(1);
        l(kCond + bl(6) + esq(r_.Cidade, 40) + bl(9) + esq(r_.Telefone, 15) + bl(8) + esq(r_.Uf, 2) + bl(8) +
          esq(r_.InscricaoEstadual, 20) + bl(18) + hora_);
        pular(2);
        // This form has room for a single duplicata, so the list is reduced to one text instead of
        // being looped over.
        l(kCond + bl(6) + r_.DataEmissao + bl(16) + r_.NumeroNota + bl(6) + dir(r_.ValorTotalNota, 16) + bl(21) +
          PrimeiraDuplicata(dups_));
        pular(1);
        // The billing address is printed in addition to the recipient's, where layout 4 puts it in
        // the recipient's place.
        l(kCond + bl(6) + esq(trecho(cob_, 1, 65), 71) + esq(trecho(r_.CobrancaBairro, 1, 22), 22) + bl(5) +
          esq(trecho(r_.CobrancaCep, 1, 9), 9));
        pular(1);
        l(kCond + bl(6) + r_.ValorExtenso);
        pular(3);
    }

    // A delivery line of layout 26: its text, or one blank without the field.
    void linhaEntrega(const QString& campo, const QString& texto)
    {
        // Tests the field and not the text, because a text with a label such as "CEP: " is never
        // empty. A row goes out in both cases, so the delivery block keeps its three lines.
        l(campo.isEmpty() ? bl(1) : kNorm + bl(1) + texto + kCond);
    }

    void layout26()
    {
        pular(1);
        l(bl(123) + kNorm + r_.NumeroNota + kCond);
        pular(2);
        l(marca(89, 99));
        pular(5);
        // This row and the recipient rows below open in norm and close in cond, so none of them
        // depends on the pitch left by the row before.
        l(kNorm + bl(1) + esq(trecho(r_.NaturezaDescricao, 1, 21), 21) + bl(1) + esq(r_.NaturezaCodigo, 9) + bl(2) +
          kCond);
        pular(1);
        l(kNorm + bl(1) + esq(r_.DestinatarioComplemento, 49) + bl(1) + esq(r_.CnpjCpf, 18) + bl(1) +
          r_.DataEmissao + kCond);
        pular(1);
        l(kNorm + bl(1) + esq(trecho(end_, 1, 40), 40) + bl(2) + esq(trecho(r_.Bairro, 1, 16), 16) + bl(1) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(1) + r_.DataSaida + kCond);
        pular(1);
        l(kNorm + bl(1) + esq(r_.Cidade, 29) + bl(1) + esq(r_.Telefone, 15) + bl(1) + esq(r_.Uf, 4) + bl(2) +
          esq(r_.InscricaoEstadual, 20) + bl(1) + hora_ + kCond);
        pular(2);
        QString linha;
        // Up to four duplicatas share one row. Their numbers are not padded, so the columns line
        // up between invoices only when the numbers have the same length.
        for (int i = 0; i < dups_.size() && i < 4; ++i)
            linha += bl(1) + dups_[i].numero + bl(7) + dataCurta(dups_[i].vencimento) + bl(2) +
                     dir(valorTitulo(dups_[i].valor), 14) + bl(5);
        l(kCond + linha + kCond);
        // The order's PV_PEDIDO is read through the invoice's PV_REGISTRO, with one query for each
        // sheet.
        const QString pedido =
            invoicing::textoDe(invoicing::primeiraLinha(QStringLiteral("select PV_PEDIDO from PEDIDOVENDAS where "
                                                                       "PV_REGISTRO = :p"),
                                                        {{QStringLiteral("p"), e_.nota.value(QStringLiteral("PV_REGISTRO"))}}),
                               "PV_PEDIDO");
        l(kNorm + bl(10) + esq(r_.DescontoItens, 30) + dir(r_.NumeroPedido, 20) + bl(17) + dir(pedido, 35) + kCond);
        pular(2);
        linhaEntrega(r_.EntregaEndereco, r_.EntregaEndereco);
        linhaEntrega(r_.EntregaCep, QStringLiteral("CEP: ") + r_.EntregaCep);
        // Only the city is tested; the state is printed together with it or not at all.
        linhaEntrega(r_.EntregaCidade, QStringLiteral("Cidade: ") + r_.EntregaCidade + QStringLiteral(" - ") +
                                           r_.EntregaUf);
        pular(3);
    }

    void layout27()
    {
        pular(3);
        l(marca(83, 100));
        pular(4);
        // The one layout in this class that prints CfopOperacao, the joined natures, instead of
        // NaturezaCodigo; it relies on cfopsDaOperacao having run first.
        l(bl(1) + esq(trecho(r_.NaturezaDescricao, 1, 40), 40) + bl(1) + esq(r_.CfopOperacao, 9) + bl(2));
        pular(2);
        l(bl(1) + esq(r_.DestinatarioComplemento, 89) + bl(1) + esq(r_.CnpjCpf, 31) + r_.DataEmissao);
        pular(1);
        l(bl(1) + esq(trecho(end_, 1, 59), 59) + bl(8) + esq(trecho(r_.Bairro, 1, 32), 32) + bl(2) +
          esq(trecho(r_.Cep, 1, 16), 16) + bl(4) + r_.DataSaida);
        pular(1);
        l(bl(1) + esq(r_.Cidade, 35) + bl(4) + esq(r_.Telefone, 19) + bl(18) + esq(r_.Uf, 7) + bl(3) +
          esq(r_.InscricaoEstadual, 29) + bl(6) + hora_);
        pular(2);
        // Paired as in layout 13: duplicatas 1 and 2, then 3 and 4. Each brings its own labels, so
        // an absent one leaves no label behind.
        for (int par = 0; par < 2; ++par) {
            QString linha;
            for (int i = par * 2; i < par * 2 + 2 && i < dups_.size(); ++i)
                linha += bl(1) + QStringLiteral("N. Dupl.: ") + dups_[i].numero + bl(2) + QStringLiteral("Vencto..: ") +
                         dataCurta(dups_[i].vencimento) + bl(2) + QStringLiteral("Valor...: ") +
                         dir(valorTitulo(dups_[i].valor, true), 10) + bl(2);
            l(kCond + linha + kCond);
        }
        pular(2);
    }

    // Street and number without the complement, unlike end_ and cob_. Layouts 28 and 29 cut both
    // texts to 50 characters.
    QString entregaRuaNumero() const { return r_.EntregaEndereco + QStringLiteral(", ") + r_.EntregaNumero; }
    QString cobrancaRuaNumero() const { return r_.CobrancaEndereco + QStringLiteral(", ") + r_.CobrancaNumero; }

    void layout28()
    {
        pular(2);
        l(saida_ ? kCond + bl(95) + kNorm + QLatin1Char('X') + bl(18) + r_.NumeroNota + kCond
                 : kCond + bl(108) + kNorm + QLatin1Char('X') + bl(10) + r_.NumeroNota + kCond);
        // Five rows of a single blank, printed instead of skipped; they count toward the form's
        // length just the same.
        for (int i = 0; i < 5; ++i)
            l(kCond + bl(1) + kCond);
        l(bl(1) + esq(trecho(r_.NaturezaDescricao, 1, 49), 53) + bl(2) + esq(r_.NaturezaCodigo, 9) + bl(3) +
          esq(r_.InscricaoEstadualEmitente, 28));
        pular(2);
        l(bl(1) + esq(r_.DestinatarioComplemento, 89) + bl(2) + esq(r_.CnpjCpf, 31) + bl(4) + r_.DataEmissao);
        pular(1);
        l(bl(1) + esq(trecho(end_, 1, 74), 74) + bl(2) + esq(trecho(r_.Bairro, 1, 30), 30) + bl(2) +
          esq(trecho(r_.Cep, 1, 14), 14) + bl(4) + r_.DataSaida);
        pular(1);
        l(bl(1) + esq(r_.Cidade, 58) + bl(2) + esq(r_.Telefone, 21) + bl(2) + esq(r_.Uf, 7) + bl(3) +
          esq(r_.InscricaoEstadual, 29) + bl(5) + hora_);
        pular(2);
        // Delivery on the left, billing on the right, which starts after 1 + 70 + 2 = 73 columns.
        l(bl(1) + esq(trecho(entregaRuaNumero(), 1, 50), 70) + bl(2) + esq(trecho(cobrancaRuaNumero(), 1, 50), 60));
        pular(3);
    }

    // The invoice total, to four places, in words on two lines.
    std::pair<QString, QString> totalPorExtenso() const
    {
        // Starts from the invoice's own NF_VLRTOTALNF, not from the ready r_.ValorExtenso that
        // layouts 1 and 22 print on one line.
        return ExtensoEmDuasLinhas(
            ValorPorExtenso(invoicing::decimalDe(e_.nota.value(QStringLiteral("NF_VLRTOTALNF"))).rounded(4)));
    }

    void layout29()
    {
        pular(3);
        l(saida_ ? kCond + bl(82) + kNorm + QLatin1Char('X') + bl(22) + r_.NumeroNota + kCond
                 : kCond + bl(97) + kNorm + QLatin1Char('X') + bl(12) + r_.NumeroNota + kCond);
        pular(3);
        l(bl(2) + esq(trecho(r_.NaturezaDescricao, 1, 38), 38) + bl(2) + esq(r_.NaturezaCodigo, 9) + bl(4) +
          esq(r_.InscricaoEstadualEmitente, 28));
        pular(2);
        l(bl(1) + esq(r_.DestinatarioComplemento, 85) + bl(2) + esq(r_.CnpjCpf, 30) + bl(4) + r_.DataEmissao);
        pular(1);
        l(bl(2) + esq(trecho(end_, 1, 66), 66) + bl(2) + esq(trecho(r_.Bairro, 1, 30), 30) + bl(2) +
          esq(trecho(r_.Cep, 1, 14), 14) + bl(6) + r_.DataSaida);
        pular(1);
        l(bl(2) + esq(r_.Cidade, 47) + bl(2) + esq(r_.Telefone, 20) + bl(3) + esq(r_.Uf, 7) + bl(3) +
          esq(r_.InscricaoEstadual, 35) + bl(3) + hora_);
        pular(2);
        // Each value is padded, so none moves its neighbour; the invoice number appears twice, on
        // either side of the total.
        l(bl(2) + esq(r_.DataEmissao, 20) + bl(2) + esq(r_.NumeroNota, 26) + bl(2) + esq(r_.ValorTotalNota, 23) +
          bl(2) + esq(r_.NumeroNota, 22) + bl(2) + esq(r_.CondicaoPagamento, 15));
        pular(4);
        l(bl(2) + esq(trecho(entregaRuaNumero(), 1, 50), 70) + bl(2) + esq(trecho(cobrancaRuaNumero(), 1, 50), 60));
        l(kCond);
        const auto [um, dois] = totalPorExtenso();
        // Each half is 85 characters long, so padding to 90 adds five blanks.
        l(bl(2) + esq(um, 90));
        l(bl(2) + esq(dois, 90));
        for (int i = 0; i < 3; ++i)
            l(kCond);
    }

    void layout30()
    {
        for (int i = 0; i < 2; ++i)
            l(kCond + bl(1));
        l(saida_ ? kCond + bl(84) + kNorm + QLatin1Char('X') + bl(22) + r_.NumeroNota + kCond
                 : kCond + bl(101) + kNorm + QLatin1Char('X') + bl(12) + r_.NumeroNota + kCond);
        for (int i = 0; i < 3; ++i)
            l(kNorm + bl(1));
        // The rows above were set in norm; the closing kCond puts the following rows, which carry
        // no code, back in cond.
        l(kNorm + bl(1) + kCond);
        l(bl(1) + esq(trecho(r_.NaturezaDescricao, 1, 45), 41) + bl(2) + esq(r_.NaturezaCodigo, 9) + bl(3) +
          esq(r_.InscricaoEstadualEmitente, 30));
        pular(2);
        l(bl(1) + esq(r_.DestinatarioComplemento, 84) + bl(2) + esq(r_.CnpjCpf, 31) + bl(4) + r_.DataEmissao);
        pular(1);
        l(bl(1) + esq(trecho(end_, 1, 70), 70) + bl(2) + esq(trecho(r_.Bairro, 1, 30), 30) + bl(2) +
          esq(trecho(r_.Cep, 1, 14), 14) + bl(4) + r_.DataSaida);
        pular(1);
        l(bl(1) + esq(r_.Cidade, 50) + bl(2) + esq(r_.Telefone, 20) + bl(2) + esq(r_.Uf, 7) + bl(3) +
          esq(r_.InscricaoEstadual, 29) + bl(10) + hora_);
        pular(2);
        QString linha;
        // Every piece is padded, the number included, so up to three duplicatas keep their columns
        // whatever the length of the number.
        for (int i = 0; i < dups_.size() && i < 3; ++i)
            linha += bl(2) + esq(dups_[i].numero, 10) + bl(2) + esq(dataCurta(dups_[i].vencimento), 12) + bl(2) +
                     dir(valorTitulo(dups_[i].valor), 17) + bl(1);
        l(kCond + linha + kCond);
        for (int i = 0; i < 3; ++i)
            l(kCond + bl(1));
    }

    void layout31()
    {
        pular(1);
        l(kCond + bl(117) + kNorm + r_.NumeroNota + kCond);
        pular(1);
        l(saida_ ? kCond + bl(89) + kNorm + QLatin1Char('X') + bl(22) + kCond
                 : kCond + bl(97) + kNorm + QLatin1Char('X') + bl(12) + kCond);
        pular(4);
        l(bl(2) + esq(trecho(r_.NaturezaDescricao, 1, 33), 33) + bl(4) + esq(r_.NaturezaCodigo, 9) + bl(4) +
          esq(r_.InscricaoEstadualEmitente, 28));
        pular(2);
        l(bl(3) + esq(r_.DestinatarioComplemento, 84) + bl(2) + esq(r_.CnpjCpf, 30) + bl(3) + r_.DataEmissao);
        l(kCond);
        // The complement has a row of its own on this form, so the address is joined here without
        // it instead of coming from end_.
        l(bl(3) + esq(trecho(r_.Endereco + QStringLiteral(", ") + r_.EnderecoNumero, 1, 99), 99));
        pular(1);
        l(bl(3) + esq(trecho(r_.EnderecoComplemento, 1, 47), 47) + bl(2) + esq(trecho(r_.Bairro, 1, 30), 30) +
          bl(14) + esq(trecho(r_.Cep, 1, 14), 14) + bl(11) + r_.DataSaida);
        pular(1);
        l(bl(3) + esq(r_.Cidade, 46) + bl(2) + esq(r_.Telefone, 20) + bl(8) + esq(r_.Uf, 7) + bl(3) +
          esq(r_.InscricaoEstadual, 33) + bl(2) + hora_);
        l(kNorm);
        const auto [um, dois] = totalPorExtenso();
        l(kCond + bl(3) + esq(um, 90));
        l(bl(3) + esq(dois, 90));
        pular(1);
        QString valores, vencimentos;
        // Values and due dates grow as two parallel rows that end in the same columns: 48 + 25 and
        // 63 + 10 both make 73 for the first duplicata, and each further one adds 20, giving 93
        // and 113.
        for (int i = 0; i < dups_.size() && i < 3; ++i) {
            const QString v = valorTitulo(dups_[i].valor);
            const QString d = esq(dataCurta(dups_[i].vencimento), 10);
            // A text that is still blank marks the first duplicata, which gets the wide left
            // margin; later ones are simply appended.
            valores = valores.trimmed().isEmpty() ? bl(48) + dir(v, 25) : valores + dir(v, 20);
            vencimentos = vencimentos.trimmed().isEmpty() ? bl(63) + d : vencimentos + bl(10) + d;
        }
        l(kCond + valores);
        pular(1);
        l(vencimentos);
        pular(3);
    }

    EstadoImpressao& e_;
    RegistroImpressao& r_;
    const int layout_;
    const int registro_;
    // This list, the texts and the flag below are filled by imprimir after the layout check. The
    // layout methods count on them and cannot be called on their own.
    QList<Duplicata> dups_;
    QString end_, cob_, hora_;
    bool saida_ = false;
};

}  // namespace

std::pair<QString, QString> ExtensoEmDuasLinhas(const QString& t)
{
    QString a, b;
    // Cuts at character 85 without regard to words and fills the rest with stars. A text of 100
    // characters gives 85, then 15 and 70 stars; what lies beyond 170 is dropped. Both results
    // have 85 characters even for an empty text.
    for (int i = 0; i < 85; ++i) {
        a += i < t.size() ? t.at(i) : QLatin1Char('*');
        b += i + 85 < t.size() ? t.at(i + 85) : QLatin1Char('*');
    }
    return {a, b};
}

bool notaDeSaida(const QString& naturezaCodigo, bool quatroESaida)
{
    // Keeps at(0) in range; an invoice without a nature code counts as an entry.
    if (naturezaCodigo.isEmpty())
        return false;
    const QChar c = naturezaCodigo.at(0);
    // One character decides: "5102" is an exit, "1102" an entry, and a code starting with 4 is an
    // exit only when quatroESaida is true.
    return c > QLatin1Char('4') || (quatroESaida && c == QLatin1Char('4'));
}

bool LayoutCabecalhoMercantil(int layoutNota)
{
    // Numbers absent from this list, such as 8, 10, 14 and 15, have their header among the
    // combined invoices. A new goods layout needs its number here and a case in imprimir.
    switch (layoutNota) {
    case 1: case 2: case 3: case 4: case 5: case 6: case 7: case 9: case 11: case 12: case 13: case 16:
    case 17: case 18: case 21: case 22: case 26: case 27: case 28: case 29: case 30: case 31:
        return true;
    default:
        return false;
    }
}

QString CfopsDaOperacao(const QVariantMap& nota, const QString& naturezaCodigo)
{
    const QVariant od = nota.value(QStringLiteral("OD_REGISTRO"));
    // The nature code picks the table, OPSAIDA for exits and OPENTRADA for entries. The invoice's
    // OD_REGISTRO is the key in either, under a different column name.
    const QVariantMap op =
        notaDeSaida(naturezaCodigo)
            ? invoicing::primeiraLinha(QStringLiteral("select NO_REGISTRO, NO_REGISTRO1 from OPSAIDA where "
                                                      "OD_REGISTRO = :od"),
                                       {{QStringLiteral("od"), od}})
            : invoicing::primeiraLinha(QStringLiteral("select NO_REGISTRO, NO_REGISTRO1 from OPENTRADA where "
                                                      "OE_REGISTRO = :od"),
                                       {{QStringLiteral("od"), od}});
    QString cfops;
    // No operation gives an empty text, where the combined header keeps the earlier one.
    if (op.isEmpty())
        return cfops;
    // A null nature reads as 0 and is left out. With both present the codes are joined by a slash;
    // the third nature that the combined header adds is not read here.
    const int primeira = op.value(QStringLiteral("NO_REGISTRO")).toInt();
    const int segunda = op.value(QStringLiteral("NO_REGISTRO1")).toInt();
    if (primeira > 0)
        cfops = CodigoNatureza(primeira);
    if (segunda > 0)
        cfops += QLatin1Char('/') + CodigoNatureza(segunda);
    return cfops;
}

QString ClasseFiscalDoItem(int registroNota, int n)
{
    // Gives each class once, in sorted order and not in item order, so several items of one class
    // take a single place. The whole list is read again for each n.
    const QList<QVariantMap> classes = invoicing::todasLinhas(
        QStringLiteral("select distinct p.PR_CLASSFISCAL from PRODUTOS p join NOTASAIDAITENS i on "
                       "(p.PR_REGISTRO = i.PR_REGISTRO) where i.NF_REGISTRO = :r order by p.PR_CLASSFISCAL"),
        {{QStringLiteral("r"), registroNota}});
    // n counts from 1. Zero or a number past the last class gives an empty text, so layout 18 can
    // ask for four classes without knowing how many there are.
    return n >= 1 && n <= classes.size() ? classes.at(n - 1).value(QStringLiteral("PR_CLASSFISCAL")).toString()
                                         : QString();
}

void CabecalhoMercantil(EstadoImpressao& e)
{
    // The object is gone once the sheet's top is printed; only what it wrote into the state, such
    // as CfopOperacao, remains.
    Cabecalho(e).imprimir();
}

}  // namespace kv::invoiceprint
