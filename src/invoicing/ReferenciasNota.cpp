/*
 * Keeps the header's reference fields in step with the kind of invoice ticked, and turns the
 * coupon rows of the form into one memo text and back. The click functions write the S/N marks and
 * return an EstadoReferencias with the page and the edits to enable; the exit functions then fill
 * the reference, from a NOTASAIDA lookup or from the parts of a typed access key. The header is
 * written only while it is being edited. The coupon list in dm.formulario.cdsRefCupom is the
 * working copy: it is loaded while the invoice is browsed and written back while it is edited.
 */
#include "invoicing/ReferenciasNota.h"

#include "common/ConfiguracaoEmpresa.h"
#include "common/Formatting.h"
#include "db/DataSet.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "invoicing/TIDNFe.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/MessageService.h"

#include <QRegularExpression>

namespace kv::invoicing {

namespace {

// The whole reference, cleared as one so that no column of an earlier document survives a change
// of kind. limparChave clears a smaller set, the columns that the key of a return writes.
const char* const kReferencia[] = {"NF_SERIE_REFERENCIA", "NF_NUMERO_REFERENCIA", "NF_ID_NFE_REFERENCIA",
                                   "NF_UF_REFERENCIA",    "NF_CNPJ_REFERENCIA",   "NF_EMISSAO_REFERENCIA",
                                   "NF_MODELO_REFERENCIA"};

bool editando(const TdmNotaSaida& dm)
{
    return dm.QuNfSaida.isEditing();
}

void limparReferencia(TdmNotaSaida& dm)
{
    for (const char* c : kReferencia)
        dm.QuNfSaida.setValue(QLatin1String(c), QVariant());
}

// A closed item set counts as no items; isOpen is tested first so that recordCount is asked only
// of an open set.
bool temItensMercadoria(const TdmNotaSaida& dm)
{
    return dm.cdsNfItens.isOpen() && dm.cdsNfItens.recordCount() > 0;
}

// What a return's key fills, and what a blank or refused key clears.
void limparChave(TdmNotaSaida& dm)
{
    for (const char* c : {"NF_SERIE_REFERENCIA", "NF_NUMERO_REFERENCIA", "NF_EMISSAO_REFERENCIA",
                          "NF_ID_NFE_REFERENCIA", "NF_CNPJ_REFERENCIA"})
        dm.QuNfSaida.setValue(QLatin1String(c), QVariant());
    // The state taken from a key is kept in the form state and not in NF_UF_REFERENCIA, so it has
    // to be cleared apart from the columns.
    dm.formulario.UfReferencia.clear();
}

// An empty text fails too, since the pattern needs at least one digit; callers can convert an
// accepted text without meeting signs or blanks.
bool soDigitos(const QString& s)
{
    static const QRegularExpression digitos(QStringLiteral("^[0-9]+$"));
    return digitos.match(s).hasMatch();
}

}  // namespace

EstadoReferencias dbckComplementarClick(TdmNotaSaida& dm, bool ligado)
{
    EstadoReferencias e;
    db::DataSet& h = dm.QuNfSaida;
    if (ligado) {
        // A complementary invoice is no return: its fields go with the mark.
        if (marcado(h, "NF_DEVOLUCAO") && editando(dm))
            h.setValue(QStringLiteral("NF_DEVOLUCAO"), QStringLiteral("N"));
        if (!editando(dm))
            return e;
        // Goods items block the mark. The column goes back to "N" and aceito to false, so that the
        // box, the column and page 0 agree after the refusal.
        if (temItensMercadoria(dm)) {
            MessageService::error(
                legendaModulo(), QStringLiteral("Nota fiscal NÃO pode ser complementar com itens lançados."));
            h.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("N"));
            e.aceito = false;
            e.pagina = 0;
            return e;
        }
        h.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("S"));
        // The reference starts blank because it may hold another document's data; the user then
        // types series and number, and DBE_NF_NUMERO_REFERENCIAExit fills the rest.
        limparReferencia(dm);
        h.setValue(QStringLiteral("NF_AJUSTE"), QStringLiteral("N"));
        e.serieNumeroEditaveis = true;
        e.pagina = 1;
        return e;
    }
    if (editando(dm)) {
        h.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("N"));
        limparReferencia(dm);
        e.pagina = 0;
    }
    // On a header that is only browsed nothing is written and pagina stays -1, which leaves the
    // page shown as it is.
    return e;
}

EstadoReferencias dbckDevolucaoClick(TdmNotaSaida& dm, bool ligado)
{
    EstadoReferencias e;
    db::DataSet& h = dm.QuNfSaida;
    if (!editando(dm))
        return e;
    if (!ligado) {
        h.setValue(QStringLiteral("NF_DEVOLUCAO"), QStringLiteral("N"));
        e.pagina = 0;
        return e;
    }
    // Clearing "Complementar" takes its reference with it.
    if (marcado(h, "NF_COMPLEMENTAR"))
        dbckComplementarClick(dm, false);
    // Written even when the box was not marked, so the column holds an explicit "N". The state
    // returned by the nested call is dropped on purpose of order: its page 0 must not replace page
    // 1 set below.
    h.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("N"));
    h.setValue(QStringLiteral("NF_DEVOLUCAO"), QStringLiteral("S"));
    h.setValue(QStringLiteral("NF_AJUSTE"), QStringLiteral("N"));
    e.chaveEditavel = true;
    e.pagina = 1;
    return e;
}

EstadoReferencias dbckAjusteClick(TdmNotaSaida& dm, bool ligado)
{
    EstadoReferencias e;
    if (!ligado)
        return e;
    // The page goes to 0 while browsing as well; only the column writes below depend on the edit
    // state.
    e.pagina = 0;
    if (editando(dm)) {
        dm.QuNfSaida.setValue(QStringLiteral("NF_AJUSTE"), QStringLiteral("S"));
        dm.QuNfSaida.setValue(QStringLiteral("NF_COMPLEMENTAR"), QStringLiteral("N"));
        limparReferencia(dm);
    }
    return e;
}

EstadoReferencias dbckRefCupomClick(TdmNotaSaida& dm, bool ligado)
{
    EstadoReferencias e;
    if (editando(dm))
        dm.QuNfSaida.setValue(QStringLiteral("NF_CUPOM_REFERENCIADO"),
                              ligado ? QStringLiteral("S") : QStringLiteral("N"));
    // The page follows the box whether or not the mark could be written: 2 shows the coupons, 0
    // hides them.
    e.pagina = ligado ? 2 : 0;
    return e;
}

bool DBE_NF_NUMERO_REFERENCIAExit(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    if (editando(dm) && !marcado(h, "NF_DEVOLUCAO")) {
        const QString numero = textoCampo(h, "NF_NUMERO_REFERENCIA");
        // The left join keeps an invoice whose client row is missing: it still counts as found,
        // with the client's columns null.
        const QVariantMap nota = primeiraLinha(
            QStringLiteral("select A.NFE_ID, A.NF_DTAEMISSAO, B.CL_CNPJ, B.CL_CPF, B.CL_EST, "
                           "B.MU_CODIGOMUNICIPIO from NOTASAIDA A left join CLIENTES B on B.CFCODIGO = "
                           "A.CFCODIGO where A.CECODEMP = :empresa and A.NF_SERIE = :serie and A.NF_NUMERO = "
                           ":numero"),
            {{QStringLiteral("empresa"), configuracaoEmpresa().CECODEMP},
             {QStringLiteral("serie"), textoCampo(h, "NF_SERIE_REFERENCIA")},
             {QStringLiteral("numero"), codigoDigitado(numero)}});
        if (nota.isEmpty()) {
            MessageService::error(legendaModulo(),
                                  QStringLiteral("Nota Fiscal de referência não encontrada."));
            limparReferencia(dm);
        } else {
            h.setValue(QStringLiteral("NF_NUMERO_REFERENCIA"), QString::number(codigoDigitado(numero)));
            h.setValue(QStringLiteral("NF_ID_NFE_REFERENCIA"), textoDe(nota, "NFE_ID"));
            // The column keeps the state: the first two digits of the
            // municipality's code are its state's.
            const QString municipio = textoDe(nota, "MU_CODIGOMUNICIPIO");
            // A municipality code of 3550308 stores 35; a code shorter than two characters stores
            // null instead of a partial state.
            h.setValue(QStringLiteral("NF_UF_REFERENCIA"),
                       municipio.size() >= 2 ? QVariant(municipio.left(2)) : QVariant());
            h.setValue(QStringLiteral("NF_EMISSAO_REFERENCIA"), nota.value(QStringLiteral("NF_DTAEMISSAO")));
            h.setValue(QStringLiteral("NF_MODELO_REFERENCIA"), QStringLiteral("01"));
            const QString cnpj = textoDe(nota, "CL_CNPJ");
            h.setValue(QStringLiteral("NF_CNPJ_REFERENCIA"),
                       ExtrairDigitos(cnpj.isEmpty() ? textoDe(nota, "CL_CPF") : cnpj));
        }
    }
    // Read from the header and not from the lookup, so the answer also holds when the lookup was
    // skipped (a return, or a browsed invoice). An invoice that was found but has no NFE_ID gives
    // false, as does one not found.
    return !textoCampo(h, "NF_ID_NFE_REFERENCIA").isEmpty();
}

// Validates without writing to the header, so the caller decides what to clear. The order of the
// tests matters: Serie and Numero are looked at only after Carregar has accepted the key.
bool ValidaIDNFe(TdmNotaSaida& dm, const QString& chave)
{
    TIDNFe id;
    // Series and number are read as numbers: a key that carries anything else
    // there names no invoice.
    if (!id.Carregar(chave.trimmed()) || !soDigitos(id.Serie) || !soDigitos(id.Numero)) {
        MessageService::error(legendaModulo(), QStringLiteral("ID NFe Inválido!"));
        return false;
    }
    // The client is found by the code on the screen, not by the saved header. Both CNPJs pass
    // through ExtrairDigitos, so they are compared in the same form.
    const QString cnpj = ExtrairDigitos(
        textoDe(primeiraLinha(QStringLiteral("select CL_CNPJ from CLIENTES where CL_REDUZIDO = :c"),
                              {{QStringLiteral("c"), dm.formulario.tela.codigoParceiro.trimmed()}}),
                "CL_CNPJ"));
    if (cnpj != ExtrairDigitos(id.CNPJ))
        MessageService::warning(legendaModulo(),
                                QStringLiteral("ID NFe não corresponde ao Fornecedor/Cliente informado."));
    return true;
}

// True also means there was nothing to check: a browsed invoice, one that is not a return, or a
// blank key all let the focus move on.
bool DBE_ID_NFE_REFERENCIAExit(TdmNotaSaida& dm, const QString& chave, const QDate& hoje)
{
    db::DataSet& h = dm.QuNfSaida;
    if (!editando(dm) || !marcado(h, "NF_DEVOLUCAO"))
        return true;
    if (chave.trimmed().isEmpty()) {
        limparChave(dm);
        return true;
    }
    if (!ValidaIDNFe(dm, chave)) {
        limparChave(dm);
        return false;
    }
    // ValidaIDNFe parsed the key into an object of its own, so it is parsed again here; the result
    // needs no test because the same trimmed text has just been accepted.
    TIDNFe id;
    id.Carregar(chave.trimmed());
    // Going through a number drops the leading zeros: series "001" is stored as "1". The digit
    // check in ValidaIDNFe is what keeps a bad text from turning into 0 here.
    h.setValue(QStringLiteral("NF_SERIE_REFERENCIA"), QString::number(id.Serie.toInt()));
    h.setValue(QStringLiteral("NF_NUMERO_REFERENCIA"), QString::number(id.Numero.toLongLong()));
    // AnoMes holds two digits of year and two of month: "2402" gives 2024 and 2. With hoje on the
    // 31st, the date below becomes 29 February 2024.
    const int ano = 2000 + id.AnoMes.left(2).toInt();
    const int mes = id.AnoMes.mid(2, 2).toInt();
    // The first of the month tests the month before its length is used; a month such as 13 gives
    // an invalid date, and the issue date is then stored as null.
    const QDate primeiro(ano, mes, 1);
    // A day the key's month lacks (31 in a 30-day month) is its last day.
    const QDate emissao =
        primeiro.isValid() ? QDate(ano, mes, std::min(hoje.day(), primeiro.daysInMonth())) : QDate();
    h.setValue(QStringLiteral("NF_EMISSAO_REFERENCIA"),
               emissao.isValid() ? QVariant(emissao.startOfDay()) : QVariant());
    h.setValue(QStringLiteral("NF_ID_NFE_REFERENCIA"), id.ID);
    h.setValue(QStringLiteral("NF_CNPJ_REFERENCIA"), id.CNPJ);
    dm.formulario.UfReferencia = id.CodigoUF;
    return true;
}

// Item 1, coupon "123", ECF "2" and model "2D" give "0010001230022D" before the line end.
// CarregarCuponsReferenciados cuts at these same positions, so a change of width must be made in
// both. A coupon or ECF that is not a number is converted as 0.
QString LinhaCupom(const CupomReferenciado& c)
{
    return StrZero(c.ITEM, 3) + StrZero(c.CUPOM.trimmed().toLongLong(), 6) +
           StrZero(c.ECF.trimmed().toLongLong(), 3) + c.MODELO + QStringLiteral("\r\n");
}

// The size plus one is a free number only because ExcluirCupom keeps the items numbered 1 to n
// without gaps.
CupomReferenciado NovoCupom(const QList<CupomReferenciado>& cupons)
{
    CupomReferenciado c;
    c.ITEM = int(cupons.size()) + 1;
    c.MODELO = QStringLiteral("2D");
    return c;
}

void ExcluirCupom(QList<CupomReferenciado>& cupons, int linha)
{
    // A row outside the list, such as -1, is ignored.
    if (linha < 0 || linha >= cupons.size())
        return;
    cupons.removeAt(linha);
    for (int i = 0; i < cupons.size(); ++i)
        cupons[i].ITEM = i + 1;
}

// Does nothing during an edit, when a reload would throw away rows not yet written to the memo.
// The list is cleared before the test for an empty header, so the coupons of the invoice shown
// before do not stay.
void CarregarCuponsReferenciados(TdmNotaSaida& dm)
{
    const db::DataSet& h = dm.QuNfSaida;
    if (!h.isOpen() || h.isEditing())
        return;
    QList<CupomReferenciado>& cupons = dm.formulario.cdsRefCupom;
    cupons.clear();
    if (h.isEmpty())
        return;
    const QString memo = h.field(QStringLiteral("NF_CUPOM_REFERENCIADO_MEMO")).asString();
    // A run of separators counts as one, so CR LF gives a single cut, and the empty part after the
    // last line end is skipped.
    static const QRegularExpression separadores(QStringLiteral("[\\r\\n\\s,]+"));
    for (const QString& linha : memo.split(separadores, Qt::SkipEmptyParts)) {
        CupomReferenciado c;
        // Fixed positions: 0-2 item, 3-8 coupon, 9-11 ECF, 12-13 model. On a short line mid gives
        // what there is or an empty text, and an unreadable item becomes 0.
        c.ITEM = linha.mid(0, 3).toInt();
        c.CUPOM = linha.mid(3, 6);
        c.ECF = linha.mid(9, 3);
        c.MODELO = linha.mid(12, 2);
        cupons << c;
    }
}

void GravarCuponsReferenciados(TdmNotaSaida& dm)
{
    db::DataSet& h = dm.QuNfSaida;
    const QList<CupomReferenciado>& cupons = dm.formulario.cdsRefCupom;
    if (cupons.isEmpty() || !h.isEditing())
        return;
    // The memo is rebuilt whole from the rows, so deleted coupons disappear from it and the lines
    // follow the order of the list.
    QString memo;
    for (const CupomReferenciado& c : cupons)
        memo += LinhaCupom(c);
    h.setValue(QStringLiteral("NF_CUPOM_REFERENCIADO_MEMO"), memo);
}

}  // namespace kv::invoicing
