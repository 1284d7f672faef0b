/*
 * Prints the top of each sheet of a combined invoice as text lines whose blanks and field widths
 * follow the form of each layout. A short-lived object refreshes the operation's natures, works
 * out the exit or entry mark and the shared texts, then hands over to the layout's method. What
 * must outlast a sheet is kept in EstadoImpressao, above all the duplicata cursor and texts. The
 * family's inicioDaNota loads the duplicatas and sets the cursor to zero, so it has to run before
 * the first header. The number of lines matters as much as their text, since one more or less
 * shifts everything below.
 */
#include "invoiceprint/CabecalhoConsolidada.h"

#include "common/TextPrinter.h"
#include "invoiceprint/ClasseFiscal.h"
#include "invoiceprint/EstadoImpressao.h"
#include "invoiceprint/SegmentosLinha.h"
#include "invoicing/CabecalhoLeitura.h"
#include "platform/TextPrintStream.h"
#include "ui/NumberMask.h"

namespace kv::invoiceprint {

namespace {

using linha::bl;
using linha::dir;
using linha::esq;
using linha::kCond;
using linha::kNorm;
using linha::maiusculasAZ;
using linha::semControles;
using linha::trecho;

QString valorDuplicataCons(const Duplicata& d)
{
    return ui::formatNumber(d.valor, QStringLiteral("###,###,##0.00"));
}

// One duplicata's segment: cond blank(a) number:>8 blank(b) date blank(c)
// value:>w blank(f), closed by `fim`.
QString segmentoDuplicata(const Duplicata& d, int a, int b, int c, int w, int f, const QString& fim)
{
    // With 1, 6, 6, 12 and 5 the fixed parts come to 1 + 8 + 6 + 6 + 12 + 5 = 38 columns plus the
    // date, so segments appended one after another form columns. `fim` decides which pitch code is
    // left in force after the segment.
    return kCond + bl(a) + dir(d.numero, 8) + bl(b) + dataCurta(d.vencimento) + bl(c) + dir(valorDuplicataCons(d), w) +
           bl(f) + fim;
}

// Has to list the same numbers as the switch in imprimir: a layout added there alone is never
// reached, and one added here alone resets the body line but prints nothing.
bool consolidadaConhecida(int layout)
{
    switch (layout) {
    case 8: case 10: case 14: case 15: case 19: case 20: case 23: case 25:
        return true;
    default:
        return false;
    }
}

class CabecalhoCons {
public:
    // r_ refers to the state's own record, so the natures and duplicata texts written through it
    // are still there when this object is gone.
    explicit CabecalhoCons(EstadoImpressao& e) : e_(e), r_(e.r), layout_(e.config.layoutNota) {}

    void imprimir()
    {
        // These two steps come before the layout check, so they take effect even for a layout that
        // prints no header here.
        e_.classes.IndiceClasse = 0;
        operacao();
        if (!consolidadaConhecida(layout_))
            return;
        if (layout_ == 23) {
            e_.classes.LetraClasse[0] = QStringLiteral("B");
            e_.classes.LetraClasse[1] = QStringLiteral("C");
            // Slots 2 to 4 get no letter of their own. Clearing ClasseDaLetra for all five drops
            // the classes tied to them on the sheet before.
            for (int k = 2; k < 5; ++k)
                e_.classes.LetraClasse[k].clear();
            for (int k = 0; k < 5; ++k)
                e_.classes.ClasseDaLetra[k].clear();
        }
        // A new sheet starts counting its body lines from zero.
        e_.LinhaCorpo = 0;
        // A stored "1430" prints as "14:30"; the colon is added even when there is no hour.
        hora_ = trecho(r_.HoraSaida, 1, 2) + QLatin1Char(':') + trecho(r_.HoraSaida, 3, 4);
        enderecoAlto_ = maiusculasAZ(r_.Endereco) + QStringLiteral(", ") + r_.EnderecoNumero + QLatin1Char(' ') +
                        maiusculasAZ(r_.EnderecoComplemento);
        const QString& codigo = r_.NaturezaCodigo;
        const QChar primeiro = codigo.isEmpty() ? QChar() : codigo.at(0);
        // The first character decides, and the layouts differ only at the edges. "5102" is an exit
        // and "1102" an entry on all of them; a code starting with 4 is an entry on layout 8 and
        // an exit on the rest. An empty code is an exit on layout 23 and an entry elsewhere.
        if (layout_ == 8)
            saida_ = !codigo.isEmpty() && primeiro > QLatin1Char('4');
        else if (layout_ == 23)
            saida_ = semControles(codigo).isEmpty() || primeiro >= QLatin1Char('4');
        else
            saida_ = !codigo.isEmpty() && primeiro >= QLatin1Char('4');
        switch (layout_) {
        case 8: layout8(); break;
        case 10: layout10(); break;
        case 14: case 25: layout14ou25(); break;
        case 15: layout15(); break;
        case 19: layout19(); break;
        case 20: layout20(); break;
        case 23: layout23(); break;
        default: break;
        }
    }

private:
    void l(const QString& texto) { ImprimirLinha(*e_.saida, texto); }
    void pular(int n) { PularLinhas(*e_.saida, n); }
    // Picks the number of blanks before the X, so saida_ must be settled before a layout method
    // runs.
    int mark(int saida, int entrada) const { return saida_ ? saida : entrada; }
    QString alto(const QString& s) const { return maiusculasAZ(s); }

    // The operation's natures joined by "/", and its description; both kept
    // when the operation is gone.
    void operacao()
    {
        const QVariantMap op = invoicing::primeiraLinha(
            QStringLiteral("select NO_REGISTRO, NO_REGISTRO1, NO_REGISTRO2, OD_DESCRICAO from OPSAIDA where "
                           "OD_REGISTRO = :od"),
            {{QStringLiteral("od"), e_.nota.value(QStringLiteral("OD_REGISTRO"))}});
        if (op.isEmpty())
            return;
        // A null or zero nature reads as 0 and is skipped. A positive first one replaces the text
        // instead of extending it, so the call for the next sheet does not pile natures up.
        const int n0 = op.value(QStringLiteral("NO_REGISTRO")).toInt();
        if (n0 > 0)
            r_.CfopOperacao = CodigoNatureza(n0);
        for (const char* campo : {"NO_REGISTRO1", "NO_REGISTRO2"}) {
            const int n = op.value(QLatin1String(campo)).toInt();
            if (n > 0)
                r_.CfopOperacao += QLatin1Char('/') + CodigoNatureza(n);
        }
        r_.DescricaoOperacao = op.value(QStringLiteral("OD_DESCRICAO")).toString();
    }

    // Layout 15's own loop: the first three of the rest on one line.
    void duplicatas15()
    {
        // The loop runs on past the third row without printing, which takes the cursor to the end.
        // With five duplicatas the first sheet uses rows 1 to 3, passes over 4 and 5, and a second
        // sheet appends nothing.
        for (int n = 1; e_.duplicataAtual < e_.duplicatas.size(); ++n, ++e_.duplicataAtual)
            if (n <= 3)
                r_.LinhaDuplicata[0] +=
                    segmentoDuplicata(e_.duplicatas.at(e_.duplicataAtual), 1, 7, 5, 12, 5, kNorm);
    }
    // Layout 20's: the next three at most, so each sheet adds its own.
    void duplicatas20()
    {
        // The cursor stops after three rows: seven duplicatas are taken as 3, 3 and 1 over three
        // sheets.
        for (int n = 0; n < 3 && e_.duplicataAtual < e_.duplicatas.size(); ++n, ++e_.duplicataAtual)
            r_.LinhaDuplicata[0] += segmentoDuplicata(e_.duplicatas.at(e_.duplicataAtual), 1, 9, 3, 12, 3, kNorm);
    }

    void layout8()
    {
        l(kNorm + bl(71) + r_.NumeroNota);
        pular(2);
        l(kCond + bl(mark(85, 104)) + kNorm + QLatin1Char('X') + kCond);
        pular(3);
        l(kCond + esq(trecho(r_.NaturezaDescricao, 1, 40), 38) + bl(2) + r_.CfopOperacao + bl(8) +
          r_.InscricaoEstadualEmitente);
        pular(2);
        l(kCond + esq(r_.Destinatario, 40) + bl(45) + esq(r_.CnpjCpf, 20) + bl(13) + r_.DataEmissao);
        l({});
        // Layout 8 prints its texts as stored, so it builds its own address instead of using
        // enderecoAlto_.
        const QString endereco =
            r_.Endereco + QStringLiteral(", ") + r_.EnderecoNumero + QLatin1Char(' ') + r_.EnderecoComplemento;
        l(kCond + esq(trecho(endereco, 1, 65), 66) + bl(4) + esq(trecho(r_.Bairro, 1, 24), 22) + bl(7) +
          esq(trecho(r_.Cep, 1, 9), 9) + bl(10) + r_.DataSaida);
        l({});
        l(kCond + esq(r_.Cidade, 40) + bl(10) + esq(r_.Telefone, 15) + bl(12) + esq(r_.Uf, 2) + bl(7) +
          esq(r_.InscricaoEstadual, 20) + bl(12) + hora_);
        pular(3);
    }

    void layout10()
    {
        // Sends ESC and E ahead of the form's own lines.
        l(QString(QChar(27)) + QLatin1Char('E'));
        pular(1);
        // The entry box lies further right, 122 blanks against 109, so fewer blanks, 10 against
        // 19, lead from there to the invoice number.
        l(kCond + bl(mark(109, 122)) + kNorm + QLatin1Char('X') + bl(mark(19, 10)) + r_.NumeroNota + kCond);
        pular(4);
        l(bl(1) + kNorm + esq(trecho(alto(r_.NaturezaDescricao), 1, 30), 31) + kCond + bl(2) + r_.NaturezaCodigo +
          kNorm + bl(3) + r_.InscricaoEstadualEmitente);
        pular(2);
        l(kNorm + bl(1) + esq(alto(r_.Destinatario), 40) + bl(20) + kNorm + esq(r_.CnpjCpf, 20) + kCond + bl(2) +
          r_.DataEmissao);
        l({});
        l(kCond + bl(1) + esq(trecho(enderecoAlto_, 1, 65), 66) + bl(18) + esq(trecho(alto(r_.Bairro), 1, 24), 22) +
          bl(18) + esq(trecho(r_.Cep, 1, 9), 9) + bl(7) + r_.DataSaida);
        l({});
        l(kCond + bl(1) + esq(alto(r_.Cidade), 40) + bl(32) + esq(r_.Telefone, 15) + bl(11) + esq(alto(r_.Uf), 2) +
          bl(5) + esq(r_.InscricaoEstadual, 20) + bl(15) + hora_);
        pular(5);
    }

    void layout14ou25()
    {
        pular(3);
        l(kCond + bl(mark(85, 102)) + kNorm + QLatin1Char('X') + bl(18) + r_.NumeroNota + kCond);
        pular(3);
        l(bl(1) + kNorm + esq(trecho(alto(r_.NaturezaDescricao), 1, 23), 24) + kNorm + bl(1) + r_.NaturezaCodigo +
          bl(3) + r_.InscricaoEstadualEmitente);
        pular(2);
        l(kNorm + bl(1) + esq(alto(r_.Destinatario), 40) + bl(8) + kNorm + esq(r_.CnpjCpf, 20) + kCond + bl(1) +
          r_.DataEmissao);
        l({});
        l(kCond + bl(1) + esq(trecho(enderecoAlto_, 1, 65), 66) + bl(6) + esq(trecho(alto(r_.Bairro), 1, 24), 22) +
          bl(8) + esq(trecho(r_.Cep, 1, 9), 9) + bl(7) + r_.DataSaida);
        l({});
        l(kCond + bl(1) + esq(alto(r_.Cidade), 40) + bl(17) + esq(r_.Telefone, 15) + bl(3) + esq(alto(r_.Uf), 2) +
          bl(5) + esq(r_.InscricaoEstadual, 20) + bl(16) + hora_);
        l({});
        // Must come before the next line, which prints what this call appends. That line goes out
        // even without duplicatas, so the rows below keep their place.
        DuplicatasEmColunas(e_);
        l(r_.LinhaDuplicata[0]);
        pular(3);
    }

    void layout15()
    {
        pular(3);
        l(kCond + bl(mark(90, 109)) + kNorm + QLatin1Char('X') + bl(18) + r_.NumeroNota + kCond);
        pular(5);
        l(bl(1) + kNorm + esq(trecho(alto(r_.NaturezaDescricao), 1, 22), 23) + kNorm + bl(1) + r_.NaturezaCodigo +
          bl(2) + r_.InscricaoEstadualEmitente);
        pular(2);
        l(kNorm + bl(1) + esq(alto(r_.Destinatario), 40) + bl(8) + kNorm + esq(r_.CnpjCpf, 20) + kCond + bl(4) +
          r_.DataEmissao);
        l({});
        l(kCond + bl(1) + esq(trecho(enderecoAlto_, 1, 65), 66) + bl(8) + esq(trecho(alto(r_.Bairro), 1, 24), 22) +
          bl(8) + esq(trecho(r_.Cep, 1, 9), 9) + bl(8) + r_.DataSaida);
        l({});
        l(kCond + bl(1) + esq(alto(r_.Cidade), 40) + bl(17) + esq(r_.Telefone, 15) + bl(5) + esq(alto(r_.Uf), 2) +
          bl(6) + esq(r_.InscricaoEstadual, 20) + bl(16) + hora_);
        pular(2);
        // Fills the text printed next, with gaps of 7 and 5 columns where layouts 14 and 25 have 6
        // and 6.
        duplicatas15();
        l(r_.LinhaDuplicata[0]);
        pular(2);
    }

    void layout19()
    {
        pular(3);
        l(kCond + bl(mark(89, 106)) + kNorm + QLatin1Char('X') + kCond);
        pular(4);
        l(bl(1) + kNorm + esq(trecho(alto(r_.NaturezaDescricao), 1, 23), 25) + kNorm + r_.NaturezaCodigo + bl(3) +
          r_.InscricaoEstadualEmitente);
        pular(1);
        // The gaps are part of the field widths on this form: the recipient's 49 columns hold the
        // name and the space up to the next box.
        l(kNorm + bl(1) + esq(alto(r_.Destinatario), 49) + kNorm + esq(r_.CnpjCpf, 20) + kCond + r_.DataEmissao);
        l(kCond + bl(1) + esq(trecho(enderecoAlto_, 1, 65), 72) + esq(trecho(alto(r_.Bairro), 1, 24), 31) +
          esq(trecho(r_.Cep, 1, 9), 16) + r_.DataSaida);
        l({});
        l(kCond + bl(1) + esq(alto(r_.Cidade), 45) + esq(r_.Telefone, 37) + esq(alto(r_.Uf), 11) +
          esq(r_.InscricaoEstadual, 26) + hora_);
        pular(2);
        DuplicatasEmColunas(e_);
        // Both texts are printed here, the second with the rows from the fourth on, and each takes
        // its line even when empty.
        l(r_.LinhaDuplicata[0]);
        l(r_.LinhaDuplicata[1]);
        l({});
        l(kCond + bl(1) + esq(r_.EntregaEndereco, 45) + QLatin1Char(',') + esq(r_.EntregaNumero, 5) +
          esq(r_.EntregaCep, 11) + esq(r_.EntregaCidade, 24) + QLatin1Char('-') + esq(r_.EntregaUf, 4) +
          r_.CondicaoPagamento);
        pular(2);
    }

    void layout20()
    {
        pular(1);
        l(kCond + bl(125) + r_.NumeroNota);
        l(bl(mark(90, 98)) + kNorm + QLatin1Char('X'));
        pular(5);
        l(bl(1) + kNorm + esq(trecho(alto(r_.NaturezaDescricao), 1, 22), 20) + kNorm + bl(2) + r_.NaturezaCodigo +
          bl(4) + r_.InscricaoEstadualEmitente);
        pular(2);
        l(kNorm + bl(1) + esq(alto(r_.Destinatario), 40) + bl(9) + kNorm + esq(r_.CnpjCpf, 20) + kCond + bl(4) +
          r_.DataEmissao);
        l({});
        l(kCond + bl(1) + esq(trecho(enderecoAlto_, 1, 65), 66) + bl(8) + esq(trecho(alto(r_.Bairro), 1, 24), 22) +
          bl(8) + esq(trecho(r_.Cep, 1, 9), 9) + bl(10) + r_.DataSaida);
        l({});
        l(kCond + bl(1) + esq(alto(r_.Cidade), 40) + bl(17) + esq(r_.Telefone, 15) + bl(6) + esq(alto(r_.Uf), 2) +
          bl(6) + esq(r_.InscricaoEstadual, 20) + bl(17) + hora_);
        pular(2);
        // Only this layout spreads its duplicatas over the sheets, so the cursor must not be reset
        // between two headers of one invoice.
        duplicatas20();
        l(semControles(r_.LinhaDuplicata[0]));
        pular(2);
    }

    void layout23()
    {
        pular(2);
        l(kCond + bl(mark(85, 97)) + kNorm + QLatin1Char('X') + bl(mark(18, 14)) + r_.NumeroNota + kCond);
        pular(5);
        // Prints the description that operacao read, where the other layouts print the nature's
        // description.
        l(kCond + esq(trecho(alto(r_.DescricaoOperacao), 1, 27), 28) + kCond + bl(6) + r_.NaturezaCodigo + bl(7));
        pular(2);
        l(kCond + esq(alto(r_.Destinatario), 40) + bl(43) + kCond + esq(r_.CnpjCpf, 20) + kCond + bl(15) +
          r_.DataEmissao);
        l({});
        l(kCond + bl(1) + esq(trecho(enderecoAlto_, 1, 55), 56) + bl(6) + esq(trecho(alto(r_.Bairro), 1, 24), 22) +
          bl(8) + esq(trecho(r_.Cep, 1, 9), 9) + bl(16) + r_.DataSaida);
        l(kCond + bl(8) + esq(alto(r_.Cidade), 32) + bl(15) + esq(r_.Telefone, 15) + bl(6) + esq(alto(r_.Uf), 2) +
          bl(19) + esq(r_.InscricaoEstadual, 20) + hora_);
        pular(2);
        l(bl(19) + r_.CobrancaEndereco + QStringLiteral(", ") + r_.CobrancaNumero);
        l(bl(19) + r_.EntregaEndereco + QStringLiteral(", ") + r_.EntregaNumero);
        l(bl(19) + r_.ValorExtenso);
        DuplicatasEmColunas(e_);
        pular(1);
        // Three lines go out however few duplicatas there are, so the form's rows stay in step.
        for (int k = 0; k < 3; ++k)
            l(bl(18) + r_.LinhaDuplicata[k]);
        pular(2);
    }

    EstadoImpressao& e_;
    RegistroImpressao& r_;
    const int layout_;
    bool saida_ = false;
    QString hora_, enderecoAlto_;
};

}  // namespace

void DuplicatasEmColunas(EstadoImpressao& e)
{
    RegistroImpressao& r = e.r;
    // n counts from the cursor, not from the invoice's first duplicata. The loop leaves the cursor
    // at the end, so a call for a later sheet appends nothing more.
    for (int n = 1; e.duplicataAtual < e.duplicatas.size(); ++n, ++e.duplicataAtual) {
        const Duplicata& d = e.duplicatas.at(e.duplicataAtual);
        if (e.config.layoutNota == 23) {
            // Row 5 gives (5 - 1) % 3 = 1, the second line, where it stands to the right of row 2.
            // From row 7 on only the cursor moves.
            if (n <= 6)
                r.LinhaDuplicata[(n - 1) % 3] += segmentoDuplicata(d, 1, 6, 6, 24, 4, kCond);
        } else if (n <= 3) {
            r.LinhaDuplicata[0] += segmentoDuplicata(d, 1, 6, 6, 12, 5, kNorm);
        } else {
            // These segments take 14 + 8 + 3 + 3 + 12 + 2 = 42 columns plus the date, against 38
            // in the first text, so the two lines do not share columns.
            r.LinhaDuplicata[1] += segmentoDuplicata(d, 14, 3, 3, 12, 2, kNorm);
        }
    }
}

QString RetirarCaractere(const QString& texto, const QString& caractere)
{
    // Also keeps at(0) below in range when `caractere` is empty.
    if (caractere.size() != 1)
        return texto;
    QString r;
    // Taking "." out of "12.345" leaves "12345". The comparison is exact, so upper and lower case
    // differ.
    for (const QChar c : texto)
        if (c != caractere.at(0))
            r += c;
    return r;
}

void CabecalhoConsolidada(EstadoImpressao& e)
{
    // A new object for each sheet: mark, hour and address are worked out again, and whatever must
    // carry over has to go into the state.
    CabecalhoCons(e).imprimir();
}

}  // namespace kv::invoiceprint
