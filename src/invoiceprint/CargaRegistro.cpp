/*
 * Builds the printed text of one invoice from its database row: amounts, dates and codes go into a
 * RegistroImpressao as strings already masked for the sheet. carregarNota fills the parts that
 * belong to the whole invoice, looking up the duplicatas, operation, seller, recipient and carrier
 * by the keys in the row. The items come from AbrirItensNota, can be split by type with
 * filtrarItens, and go one at a time through carregarItem, which overwrites the same Item fields
 * on each call. The record is shared by all these steps, and some read what an earlier one wrote,
 * so their order matters. A lookup that finds no row mostly leaves its fields as they were.
 */
#include "invoiceprint/CargaRegistro.h"

#include "common/DocumentNumbers.h"
#include "common/Formatting.h"
#include "invoiceprint/ClasseFiscal.h"
#include "invoiceprint/ConfiguracaoImpressao.h"
#include "invoiceprint/CorpoNota.h"
#include "invoiceprint/RegistroImpressao.h"
#include "invoicing/CabecalhoLeitura.h"
#include "invoicing/CamposNota.h"
#include "ui/NumberMask.h"

#include <QDateTime>

namespace kv::invoiceprint {

namespace {

using Linha = QVariantMap;

// A column absent from the row gives an invalid QVariant, not an error, so a misspelt name reads
// as empty text. Names are matched with their case.
QVariant col(const Linha& l, const char* nome)
{
    return l.value(QLatin1String(nome));
}
QString txt(const Linha& l, const char* nome)
{
    return col(l, nome).toString();
}
// True both for an SQL null and for a column the row does not have.
bool nulo(const Linha& l, const char* nome)
{
    const QVariant v = col(l, nome);
    return !v.isValid() || v.isNull();
}
Decimal dinheiro(const Linha& l, const char* nome)
{
    return invoicing::decimalDe(col(l, nome));
}
// Quantities, weights and volume counts are binary floats in the tables.
Decimal medida(const Linha& l, const char* nome)
{
    // Null is turned into zero here, so the masks that follow print a zero quantity and not a
    // blank.
    return nulo(l, nome) ? Decimal() : Decimal::fromDouble(col(l, nome).toDouble());
}
QString mascara(const Decimal& v, const QString& m)
{
    return ui::formatNumber(v, m);
}
// The mask's text when the amount is not zero, else empty.
QString seNaoZero(const Decimal& v, const QString& m = kMascaraValor)
{
    return v.isZero() ? QString() : mascara(v, m);
}
bool branco(const QString& s)
{
    return s.trimmed().isEmpty();
}
QString dataImpressa(const QVariant& v)
{
    if (!v.isValid() || v.isNull())
        return {};
    // In Qt's format MM is the month, so 5 March 2024 gives 05/03/2024. A value that is not a date
    // ends as empty text, like a null.
    const QDate d = v.toDateTime().date();
    return d.isValid() ? d.toString(QStringLiteral("dd/MM/yyyy")) : QString();
}

// Runs a query for a single row with its values bound by name. Callers test the result with
// isEmpty() to learn that nothing matched, or read it directly, since a missing column gives empty
// text.
Linha uma(const char* sql, const QVariantMap& params)
{
    return invoicing::primeiraLinha(QString::fromLatin1(sql), params);
}

// Most totals are left blank when zero, but the retained tax (ValorIcmsSubst), the ISS and the
// services total go straight through their masks, so a zero there is still printed.
void carregarTotais(RegistroImpressao& r, const Linha& n)
{
    const Decimal calc = dinheiro(n, "NF_VLRBASEICMS_CALC");
    // The calculated base wins whenever it is not zero; the plain base is the fallback, and the
    // field is blank when both are zero.
    r.BaseIcms = !calc.isZero() ? mascara(calc, kMascaraValor) : seNaoZero(dinheiro(n, "NF_VLRBASEICMS"));
    r.ValorIcms = seNaoZero(dinheiro(n, "NF_VLRICMS"));
    r.BaseIcmsSubst = seNaoZero(dinheiro(n, "NF_VLRBASESUBTRIB"));
    r.ValorIcmsSubst = mascara(dinheiro(n, "NF_VLRRETIDO"), kMascaraValor);
    r.ValorProdutos = seNaoZero(dinheiro(n, "NF_VLRSUBITEM"));
    r.ValorFrete = seNaoZero(dinheiro(n, "NF_VLRFRETE"));
    r.ValorSeguro = seNaoZero(dinheiro(n, "NF_VLRSEGURO"));
    r.OutrasDespesas = seNaoZero(dinheiro(n, "NF_VLROUTRASDESP"));
    r.ValorIpi = seNaoZero(dinheiro(n, "NF_VLRIPI"));
    r.SubTotal = seNaoZero(dinheiro(n, "NF_VLRSUBTOTAL"));
    r.ValorTotalNota = seNaoZero(dinheiro(n, "NF_VLRTOTALNF"));
    r.DescontoNota = seNaoZero(dinheiro(n, "NF_VLRDESCNOTA"));
    const Decimal aliquota = dinheiro(n, "NF_ALQDESCONTO");
    // Tested as greater than zero, not merely different from it, so a negative rate also stays
    // blank.
    r.AliquotaDesconto = aliquota > Decimal() ? mascara(aliquota, QStringLiteral("##0.00%")) : QString();
    r.ValorSiscomex = seNaoZero(dinheiro(n, "NF_VLRSISCOMEX"));
    r.ValorIi = seNaoZero(dinheiro(n, "NF_VLRII"));
    r.ValorIss = mascara(dinheiro(n, "NF_VLRISS"), QStringLiteral("###,###,##0.00"));
    r.ValorTotalServicos = mascara(dinheiro(n, "NF_VLRTOTALSRV"), QStringLiteral("###,###,##0.00"));
}

// Sets the total of the invoice's titles and that same amount in words. The two must change
// together, as the second branch does, or the sheet would show words for another value.
void carregarDuplicatas(RegistroImpressao& r, const Linha& n, const ContextoCarga& ctx)
{
    const Linha soma = uma("select sum(TI_VLRTITULO) as VALOR from CLITITULOS where NF_REGISTRO = :r",
                           {{QStringLiteral("r"), col(n, "NF_REGISTRO")}});
    // An SQL sum without a group returns one row even when no title matches, with VALOR null. The
    // test is therefore on the value and not on an empty row.
    const bool tem = !nulo(soma, "VALOR") && !branco(txt(soma, "VALOR"));
    const Decimal total = tem ? dinheiro(soma, "VALOR") : Decimal();
    r.TotalDuplicatas = tem ? mascara(total, kMascaraValor) : QString();
    r.ValorExtenso = ValorPorExtenso(total);
    // Service layout 6 without a positive title total shows the net amount instead: invoice total
    // less ISS, IRRF, INSS and social contribution. With a total of 1000.00 and deductions of
    // 50.00, 15.00, 110.00 and 0.00, it prints 825.00 and writes that in words.
    if (ctx.letra == QLatin1String("S") && ctx.config->layoutServico == 6 && !(total > Decimal())) {
        const Decimal liquido = dinheiro(n, "NF_VLRTOTALNF") - (dinheiro(n, "NF_VLRISS") + dinheiro(n, "NF_VLRIRRF") +
                                                                dinheiro(n, "NF_VLRINSS") +
                                                                dinheiro(n, "NF_VLRCONTSOCIAL"));
        r.TotalDuplicatas = mascara(liquido, QStringLiteral("#,##0.00"));
        r.ValorExtenso = ValorPorExtenso(liquido);
    }
}

// Each discount that is not zero gets its own text line and raises LinhasDesconto by one, so an
// invoice with both adds 2. The counter is added to and TemDesconto is not set back to 0 here, so
// the caller must start each invoice with a cleared ContagemCorpo.
void carregarDescontos(RegistroImpressao& r, ContagemCorpo& c, const Linha& n)
{
    const Decimal itens = dinheiro(n, "NF_VLRDESCITEN");
    r.DescontoItens = seNaoZero(itens);
    if (!itens.isZero()) {
        // The padded amount is the text just stored in DescontoItens, so that field has to be
        // filled first.
        r.TextoDescontoItens = QStringLiteral("* Desconto Sobre Mercadoria(s) -> ") + PadL(r.DescontoItens, 19);
        ++c.LinhasDesconto;
        c.TemDesconto = 1;
    }
    const Decimal zona = dinheiro(n, "NF_VLRICMSZONA");
    r.DescontoIcmsZona = seNaoZero(zona);
    if (!zona.isZero()) {
        r.TextoDescontoIcms = QStringLiteral("* Desconto ICMS ") + mascara(dinheiro(n, "NF_ALQICMS"), QStringLiteral("0")) +
                              QStringLiteral("% -> ") + PadL(r.DescontoIcmsZona, 19);
        ++c.LinhasDesconto;
        c.TemDesconto = 1;
    }
}

void carregarCarimbosEVolumes(RegistroImpressao& r, const Linha& n)
{
    for (int k = 0; k < 4; ++k)
        for (int m = 0; m < 5; ++m)
            r.Carimbo[k][m] = n.value(QStringLiteral("NF_CARIMBO%1LINHA%2").arg(k + 1).arg(m + 1)).toString();
    for (int m = 0; m < 5; ++m)
        r.DadosAdicionais[m] = n.value(QStringLiteral("NF_DADOSADICIONAIS%1").arg(m + 1)).toString();

    // Only the exact text S gives 1; anything else, a null included, gives 2.
    r.TipoFrete = txt(n, "NF_FRETE") == QLatin1String("S") ? QStringLiteral("1") : QStringLiteral("2");
    const QString quantidade = QStringLiteral("##0.00"), peso = QStringLiteral("###,###,##0.000");
    r.VolQuantidade1 = mascara(medida(n, "NF_QUANTIDADE1"), quantidade);
    r.VolEspecie1 = txt(n, "NF_ESPESIE1");
    r.VolMarca1 = txt(n, "NF_MARCA1");
    r.VolNumero1 = txt(n, "NF_NUMERO1");
    r.VolPesoBruto1 = mascara(medida(n, "NF_PESOBRUTO1"), peso);
    r.VolPesoLiquido1 = mascara(medida(n, "NF_PESOLIQ1"), peso);
    // The second volume line is filled when its kind, mark or number is not null. A quantity or
    // weight alone does not bring it out, whereas the first line is filled in every case and shows
    // zeros for nulls.
    if (!nulo(n, "NF_ESPESIE2") || !nulo(n, "NF_MARCA2") || !nulo(n, "NF_NUMERO2")) {
        r.VolQuantidade2 = mascara(medida(n, "NF_QUANTIDADE2"), quantidade);
        r.VolEspecie2 = txt(n, "NF_ESPESIE2");
        r.VolMarca2 = txt(n, "NF_MARCA2");
        r.VolNumero2 = txt(n, "NF_NUMERO2");
        r.VolPesoBruto2 = mascara(medida(n, "NF_PESOBRUTO2"), peso);
        r.VolPesoLiquido2 = mascara(medida(n, "NF_PESOLIQ2"), peso);
    }
}

// Loads the operation's code and description and the seller. On four invoice layouts the code
// field also lists the other operation codes found in the invoice's tax rows.
void carregarNaturezaEVendedor(RegistroImpressao& r, const Linha& n, int layoutNota)
{
    const Linha nat = uma("select NO_CODIGO, NO_DESCRICAO from NATUREZAOPE where NO_REGISTRO = :r",
                          {{QStringLiteral("r"), col(n, "NO_REGISTRO")}});
    if (!nat.isEmpty()) {
        r.NaturezaCodigo = txt(nat, "NO_CODIGO");
        r.NaturezaDescricao = txt(nat, "NO_DESCRICAO");
    }
    if (layoutNota == 10 || layoutNota == 22 || layoutNota == 30 || layoutNota == 31) {
        const int limite = layoutNota == 22 ? 4 : 2;
        // The main code read above is bound as :codigo to keep it out of this list, so the
        // operation must be loaded first. DISTINCT and ORDER BY give each other code once, in
        // ascending order.
        const QList<Linha> outros = invoicing::todasLinhas(
            QStringLiteral("select first %1 distinct NO_CODIGO from NOTASAIDA_TRIBUTACAO where NF_REGISTRO = :r "
                           "and NO_CODIGO <> :codigo order by NO_CODIGO")
                .arg(limite),
            {{QStringLiteral("r"), col(n, "NF_REGISTRO")}, {QStringLiteral("codigo"), r.NaturezaCodigo}});
        if (!outros.isEmpty()) {
            // Codes are cut to four characters and joined with a slash. With main code 5102 and
            // others 5405, 6102 and 6108, layout 22 prints 5102/5405/6102/6108 and layouts 10, 30
            // and 31 print 5102/5405. With no other code, the main one stays exactly as stored.
            r.NaturezaCodigo = r.NaturezaCodigo.trimmed().left(4);
            const int juntar = layoutNota == 22 ? 3 : 1;
            for (int i = 0; i < outros.size() && i < juntar; ++i)
                r.NaturezaCodigo += QLatin1Char('/') + txt(outros[i], "NO_CODIGO").trimmed().left(4);
        }
    }
    const Linha ve = uma("select VE_CODIGO, VE_DESCRICAO from VENDEDORES where VE_REGISTRO = :r",
                         {{QStringLiteral("r"), col(n, "VE_REGISTRO")}});
    if (!ve.isEmpty()) {
        r.VendedorCodigo = txt(ve, "VE_CODIGO");
        r.VendedorNome = txt(ve, "VE_DESCRICAO");
    }
}

// The company's own state registration in the recipient's state, when an
// item of a listed tax situation goes to another state.
QString inscricaoEmitente(const Linha& n, bool cliente, const QString& uf)
{
    // Clients and suppliers differ in the table that holds the state and in the list of tax
    // situations that count. The situation comes from the product's record, not from the item. A
    // recipient with a null state counts nothing, because SQL's <> is not true for null.
    const QString sql =
        cliente ? QStringLiteral(
                      "select count(*) as QTDE from PRODUTOS A join NOTASAIDAITENS B on (A.PR_REGISTRO = B.PR_REGISTRO) "
                      "join NOTASAIDA C on (B.NF_REGISTRO = C.NF_REGISTRO and C.CECODEMP = A.CECODEMP) "
                      "join CLIENTES D on (D.CFCODIGO = C.CFCODIGO and D.CECODEMP = C.CECODEMP) "
                      "join EMPRESAS E on (E.CECODEMP = C.CECODEMP and E.EM_ESTADO <> D.CL_EST) "
                      "where C.NF_REGISTRO = :r and C.CECODEMP = :empresa and A.RTC_CODIGO in ('010', '030', "
                      "'070', '110', '130', '170', '210', '230', '270') and E.EM_ESTADO is not null")
                : QStringLiteral(
                      "select count(*) as QTDE from PRODUTOS A join NOTASAIDAITENS B on (A.PR_REGISTRO = B.PR_REGISTRO) "
                      "join NOTASAIDA C on (B.NF_REGISTRO = C.NF_REGISTRO and C.CECODEMP = A.CECODEMP) "
                      "join FORNECEDORES D on (D.CFCODIGO = C.CFCODIGO and D.CECODEMP = C.CECODEMP) "
                      "join EMPRESAS E on (E.CECODEMP = C.CECODEMP and E.EM_ESTADO <> D.FO_EST) "
                      "where C.NF_REGISTRO = :r and C.CECODEMP = :empresa and A.RTC_CODIGO in ('060', '160', "
                      "'260') and E.EM_ESTADO is not null");
    const Linha conta = invoicing::primeiraLinha(
        sql, {{QStringLiteral("r"), col(n, "NF_REGISTRO")}, {QStringLiteral("empresa"), txt(n, "CECODEMP")}});
    // With no matching item the registration is left blank and the second query is not run.
    if (col(conta, "QTDE").toInt() == 0)
        return {};
    // A company with no registration in that state also gives empty text, as the lookup then
    // returns an empty row.
    return txt(uma("select EM_INSCRICAO_ESTADUAL from EMPRESA_INSCRICAO_ESTADUAL where CECODEMP = :empresa and "
                   "EM_UF = :uf",
                   {{QStringLiteral("empresa"), txt(n, "CECODEMP")}, {QStringLiteral("uf"), uf}}),
               "EM_INSCRICAO_ESTADUAL");
}

// Copies what the record holds at this moment, so the recipient's address must be complete before
// the call. With comComplemento false, CobrancaComplemento is not touched.
void enderecosDoDestinatarioComoCobranca(RegistroImpressao& r, bool comComplemento)
{
    r.CobrancaEndereco = r.Endereco;
    r.CobrancaNumero = r.EnderecoNumero;
    r.CobrancaCep = r.Cep;
    r.CobrancaCidade = r.Cidade;
    r.CobrancaUf = r.Uf;
    r.CobrancaBairro = r.Bairro;
    if (comComplemento)
        r.CobrancaComplemento = r.EnderecoComplemento;
}
// Like the billing copy, this must run after the recipient's address has been filled.
void enderecoDoDestinatarioComoEntrega(RegistroImpressao& r)
{
    r.EntregaEndereco = r.Endereco;
    r.EntregaNumero = r.EnderecoNumero;
    r.EntregaCep = r.Cep;
    r.EntregaCidade = r.Cidade;
    r.EntregaUf = r.Uf;
}

void carregarFornecedor(RegistroImpressao& r, const Linha& n)
{
    const Linha f = uma("select * from VW_PESQFORNECEDORES where CFCODIGO = :c",
                        {{QStringLiteral("c"), col(n, "CFCODIGO")}});
    if (f.isEmpty())
        return;
    // Suppliers mark a company with J, while clients use 1. The flag picks the phone, the document
    // and its format; for a person, InscricaoEstadual carries the RG.
    const bool juridica = txt(f, "FO_TIPO") == QLatin1String("J");
    r.Destinatario = r.DestinatarioComplemento = txt(f, "FO_RAZAO");
    r.Endereco = txt(f, "FO_ENDERECO");
    r.EnderecoNumero = txt(f, "FO_NUMERO");
    r.EnderecoComplemento = txt(f, "FO_COMPLEMENTO");
    r.Bairro = txt(f, "FO_BAIRRO");
    r.Cep = cepImpresso(txt(f, "FO_CEP"));
    r.Cidade = txt(f, "FO_CIDADE");
    r.Uf = txt(f, "FO_EST");
    r.Telefone = FormatarTelefoneSimples(juridica ? txt(f, "FO_TEL1") : txt(f, "FO_TELRES1"));
    r.CnpjCpf = juridica ? FormatarCnpjCpf(txt(f, "FO_CNPJ")) : FormatarCpf(txt(f, "FO_CPF"));
    r.InscricaoEstadual = juridica ? txt(f, "FO_INSC") : txt(f, "FO_RG");
    // Needs r.Uf, set just above, as the state whose registration is looked up.
    r.InscricaoEstadualEmitente = inscricaoEmitente(n, false, r.Uf);
    enderecosDoDestinatarioComoCobranca(r, false);
    enderecoDoDestinatarioComoEntrega(r);
}

// Fills the recipient from the client's record, then the billing and delivery addresses. Each of
// those comes from its own table when the client points to a row there, else from the main
// address.
void carregarCliente(RegistroImpressao& r, const Linha& n)
{
    const Linha c = uma("select * from CLIENTES where CFCODIGO = :c", {{QStringLiteral("c"), col(n, "CFCODIGO")}});
    if (c.isEmpty())
        return;
    const bool juridica = txt(c, "CL_TIPO") == QLatin1String("1");
    r.CodigoReduzido = txt(c, "CL_REDUZIDO");
    r.Destinatario = txt(c, "CL_RAZAO");
    r.DestinatarioComplemento = txt(c, "RAZAOCPL");
    r.Endereco = txt(c, "CL_ENDERECO");
    r.EnderecoNumero = txt(c, "CL_NUMERO");
    r.EnderecoComplemento = txt(c, "CL_COMPLEMENTO");
    r.Bairro = txt(c, "CL_BAIRRO");
    r.Cep = cepImpresso(txt(c, "CL_CEP"));
    r.Cidade = txt(c, "CL_CIDADE");
    r.Uf = txt(c, "CL_EST");
    r.Comprador = txt(c, "CL_COMPRADOR");
    r.Telefone = FormatarTelefoneSimples(juridica ? txt(c, "CL_TEL1") : txt(c, "CL_TELRES1"));
    r.CnpjCpf = juridica ? FormatarCnpjCpf(txt(c, "CL_CNPJ")) : FormatarCpf(txt(c, "CL_CPF"));
    r.InscricaoEstadual = juridica ? txt(c, "CL_INSC") : txt(c, "CL_RG");
    r.InscricaoMunicipal = FormatarCnpjCpf(txt(c, "CL_CCM"));
    r.InscricaoEstadualEmitente = inscricaoEmitente(n, true, r.Uf);

    // The client's CB_REGISTRO selects which billing address applies. A null key matches no row in
    // SQL, so such a client is billed at the main address.
    const Linha cb = uma("select * from CLI_EDCOBRANCA where CFCODIGO = :c and CB_REGISTRO = :k",
                         {{QStringLiteral("c"), col(n, "CFCODIGO")}, {QStringLiteral("k"), col(c, "CB_REGISTRO")}});
    if (cb.isEmpty())
        enderecosDoDestinatarioComoCobranca(r, true);
    else {
        r.CobrancaEndereco = txt(cb, "CB_ENDERECO");
        r.CobrancaNumero = txt(cb, "CB_NUMERO");
        r.CobrancaCep = cepImpresso(txt(cb, "CB_CEP"));
        r.CobrancaCidade = txt(cb, "CB_CIDADE");
        r.CobrancaUf = txt(cb, "CB_ESTADO");
        r.CobrancaComplemento = txt(cb, "CB_COMPLEMENTO");
        r.CobrancaBairro = txt(cb, "CB_BAIRRO");
    }
    // The delivery address is chosen in the same way through CG_REGISTRO, independently of the
    // billing one.
    const Linha cg = uma("select * from CLI_EDENTREGA where CFCODIGO = :c and CG_REGISTRO = :k",
                         {{QStringLiteral("c"), col(n, "CFCODIGO")}, {QStringLiteral("k"), col(c, "CG_REGISTRO")}});
    if (cg.isEmpty())
        enderecoDoDestinatarioComoEntrega(r);
    else {
        r.EntregaEndereco = txt(cg, "CG_ENDERECO");
        r.EntregaNumero = txt(cg, "CG_NUMERO");
        r.EntregaCep = cepImpresso(txt(cg, "CG_CEP"));
        r.EntregaCidade = txt(cg, "CG_CIDADE");
        r.EntregaUf = txt(cg, "CG_ESTADO");
        r.EntregaComplemento = txt(cg, "CG_COMPLEMENTO");
        r.EntregaBairro = txt(cg, "CG_BAIRRO");
    }
}

// The consumer client's data come from the invoice itself.
void carregarConsumidor(RegistroImpressao& r, const Linha& n)
{
    r.Destinatario = r.DestinatarioComplemento = txt(n, "NF_RAZAO");
    r.Endereco = txt(n, "NF_ENDERECO");
    r.EnderecoNumero = txt(n, "NF_ENDNUMERO");
    // carregarCliente has already run and may have left the registered client's complement here.
    // It is cleared because this function takes none from the invoice; the municipal registration
    // below is cleared for the same reason.
    r.EnderecoComplemento.clear();
    r.Bairro = txt(n, "NF_BAIRRO");
    r.Cep = cepImpresso(txt(n, "NF_CEP"));
    r.Cidade = txt(n, "NF_CIDADE");
    r.Telefone = txt(n, "NF_TELEFONE");
    r.CnpjCpf = FormatarCnpjCpf(txt(n, "NF_CNPJ"));
    r.InscricaoEstadual = txt(n, "NF_INSCEST");
    r.InscricaoMunicipal.clear();
    r.Uf = txt(n, "NF_ESTADO");
    // Repeats the copy so that billing follows the invoice's address and not the one
    // carregarCliente chose. Passing true also carries over the emptied complement.
    enderecosDoDestinatarioComoCobranca(r, true);
    enderecoDoDestinatarioComoEntrega(r);
}

void carregarTransportadora(RegistroImpressao& r, const Linha& n)
{
    const Linha t = uma("select * from TRANSPORTADORA where TR_REGISTRO = :t",
                        {{QStringLiteral("t"), col(n, "TR_REGISTRO")}});
    // Without a carrier row nothing is set, not even the plate typed on the invoice.
    if (t.isEmpty())
        return;
    r.TranspNome = txt(t, "TR_NOME");
    // The invoice's own plate takes precedence over the carrier's. For town and state, the
    // carrier's address comes first and the plate's registration is the fallback.
    r.TranspPlaca = !branco(txt(n, "NF_PLACA")) ? txt(n, "NF_PLACA") : txt(t, "TR_PLACA");
    r.TranspPlacaMunicipio = !branco(txt(t, "TR_CIDADE")) ? txt(t, "TR_CIDADE") : txt(t, "TR_PLACAMUNICIPIO");
    r.TranspPlacaUf = !branco(txt(t, "TR_ESTADO")) ? txt(t, "TR_ESTADO") : txt(t, "TR_PLACAUF");
    r.TranspCnpj = !branco(txt(t, "TR_CNPJ")) ? FormatarCnpjCpf(txt(t, "TR_CNPJ")) : FormatarCpf(txt(t, "TR_CPF"));
    r.TranspEndereco = txt(t, "TR_ENDERECO") + QLatin1Char(' ') + txt(t, "TR_NUMERO");
    r.TranspInscricao = txt(t, "TR_INSCEST");
}

}  // namespace

QString valorUnitarioImpresso(const Decimal& valor, const ConfiguracaoImpressao& config)
{
    // With no decimal places the mask ends in its point, which prints nothing.
    QString unidade = config.mascaraUnitario;
    // Works on a copy, so the configured mask is unchanged: a mask of #,##0. is used as #,##0.
    if (unidade.endsWith(QLatin1Char('.')))
        unidade.chop(1);
    return mascara(valor, unidade);
}

Decimal quantidadeDoItem(const QVariantMap& item)
{
    return medida(item, "IT_QUANTIDADE");
}

// Expects eight digits with no hyphen: 12345678 becomes 12345-678. The hyphen is added whatever
// the length, so an empty CEP gives a lone hyphen.
QString cepImpresso(const QString& cep)
{
    return cep.left(5) + QLatin1Char('-') + cep.mid(5, 3);
}

// Loads everything that belongs to the invoice as a whole; the items follow separately. Start from
// a fresh record, since a seller, recipient or carrier that is not found leaves its fields
// untouched and a reused record would keep the previous invoice's values.
void carregarNota(RegistroImpressao& r, ContagemCorpo& c, const QVariantMap& n, const ContextoCarga& ctx)
{
    // The mask pads with zeros to six digits: 123 prints as 000123.
    r.NumeroNota = mascara(Decimal(col(n, "NF_NUMERO").toLongLong()), QStringLiteral("000000"));
    r.RegistroNotaTexto = txt(n, "NF_REGISTRO");
    r.DataEmissao = dataImpressa(col(n, "NF_DTAEMISSAO"));
    r.NumeroPedido = txt(n, "NF_NUMEROPEDIDO");
    r.CondicaoPagamento = txt(n, "NF_CONDICAO");
    carregarTotais(r, n);
    carregarDuplicatas(r, n, ctx);
    carregarDescontos(r, c, n);
    carregarCarimbosEVolumes(r, n);
    carregarNaturezaEVendedor(r, n, ctx.config->layoutNota);
    // Any type other than C is looked up among the suppliers.
    const bool cliente = txt(n, "NF_TIPO_CLI_FOR") == QLatin1String("C");
    if (cliente) {
        carregarCliente(r, n);
        // The consumer's data must be loaded after the client's, because they overwrite it. The
        // test for an empty setting keeps an invoice with a blank client code from matching when
        // no consumer is configured. Only the invoice's code is trimmed, so the setting must hold
        // no padding.
        if (!ctx.config->consumidor.isEmpty() && txt(n, "CFCODIGO").trimmed() == ctx.config->consumidor)
            carregarConsumidor(r, n);
    } else {
        carregarFornecedor(r, n);
    }
    carregarTransportadora(r, n);
}

// Reads the invoice's items in item-number order. The left join keeps an item whose product no
// longer exists; its PR_ columns then come back null.
QList<QVariantMap> AbrirItensNota(int registro)
{
    return invoicing::todasLinhas(
        QStringLiteral("select ni.*, p.PR_ISSRETIDOFONTE, p.PR_IRRFRETIDOFONTE, p.PR_CODIGO, p.PR_DIGITO, "
                       "p.PR_CHAVE01, p.PR_CHAVE02, p.PR_CHAVE03, p.PR_IMPCOMPDESC as PR_IMPCOMPDESC_1, "
                       "p.PR_CLASSFISCAL "
                       "from NOTASAIDAITENS ni left join PRODUTOS p on (ni.PR_REGISTRO = p.PR_REGISTRO) "
                       "where ni.NF_REGISTRO = :r order by ni.NF_REGISTRO, ni.IT_NUMERO"),
        {{QStringLiteral("r"), registro}});
}

// Keeps the items' order and compares the type exactly, without trimming or ignoring case.
QList<QVariantMap> filtrarItens(const QList<QVariantMap>& itens, const QString& tipoProduto)
{
    QList<QVariantMap> r;
    for (const QVariantMap& i : itens)
        if (txt(i, "IT_TIPOPRODUTO") == tipoProduto)
            r << i;
    return r;
}

QString aliquotaIssDe(const QList<QVariantMap>& servicos)
{
    // The rate of the first service stands for the whole list. The empty test must come first,
    // because first() may not be called on an empty list.
    if (servicos.isEmpty() || nulo(servicos.first(), "IT_ALQISS"))
        return {};
    return mascara(dinheiro(servicos.first(), "IT_ALQISS"), QStringLiteral("##0.00"));
}

// Supplies the four columns that carregarItem reads from its produto argument. An empty map means
// the product was not found, which carregarItem checks for.
QVariantMap produtoDoItem(const QVariantMap& i)
{
    return uma("select CECODEMP, PR_CLASSFISCALR, PR_CLASSFISCAL, PR_COMPL_DESCR from PRODUTOS where "
               "PR_REGISTRO = :p",
               {{QStringLiteral("p"), col(i, "PR_REGISTRO")}});
}

// Writes one item into the Item fields, replacing the previous item's, and passes its fiscal class
// to the table. Each item must therefore be printed before the next is loaded.
void carregarItem(RegistroImpressao& r, TabelaClasseFiscal& classes, const QVariantMap& i, const Linha& produto,
                  const ContextoCarga& ctx)
{
    const int layout = ctx.config->layoutNota;
    r.ItemProduto = txt(i, "IT_PRODUTO");
    r.ItemDescricao = txt(i, "IT_DESCRICAO");
    r.ItemComplemento = txt(i, "IT_COMPL_DESCR");
    r.ItemSituacaoTributaria = txt(i, "IT_RTICMS");
    r.ItemUnidade = txt(i, "IT_UNIDADE");
    const Decimal quantidade = quantidadeDoItem(i);
    const Decimal unitario = dinheiro(i, "IT_VLRUNITARIO");
    r.ItemQuantidade = mascara(quantidade, QStringLiteral("#0.00"));
    r.ItemValorUnitario = valorUnitarioImpresso(unitario, *ctx.config);
    r.ItemClassFiscalCompleta = txt(i, "PR_CLASSFISCAL");
    r.ItemAliquotaDesconto = mascara(dinheiro(i, "IT_ALQDESCONTO"), QStringLiteral("##0.00"));
    const Decimal desconto = dinheiro(i, "IT_VLRDESCONTO");
    r.ItemValorDesconto = mascara(desconto, kMascaraValor);
    // Layouts 13 and 29 show a discounted item at its gross value: 3 units at 10.00 with a
    // discount of 2.00 print 30.00, whatever the stored subtotal is. Other layouts, and items
    // without a discount, print the stored subtotal.
    r.ItemValorTotal = (layout == 13 || layout == 29) && desconto > Decimal()
                           ? mascara(quantidade * unitario, kMascaraValor)
                           : mascara(dinheiro(i, "IT_VLRSUBTOTAL"), kMascaraValor);
    for (int k = 0; k < 10; ++k)
        r.ItemObs[k] = i.value(QStringLiteral("OBS%1").arg(k + 1)).toString();
    r.ItemNumero = txt(i, "IT_NUMERO");
    r.ItemPeso = mascara(medida(i, "IT_PESO"), kMascaraValor);
    const Decimal icms = dinheiro(i, "IT_ALQICMS");
    // A zero rate is left blank. Layout 18 shows two decimals and the others use a whole-number
    // mask.
    r.ItemAliquotaIcms = icms.isZero() ? QString()
                                       : mascara(icms, layout == 18 ? QStringLiteral("##0.00") : QStringLiteral("##0"));
    // Layout 27 keeps one ICMS rate for the whole invoice. Each item with a rate replaces it and
    // items without one leave it alone, so the last non-zero rate remains.
    if (layout == 27 && !icms.isZero())
        r.AliquotaIcmsNota = mascara(icms, QStringLiteral("##0.00"));
    // Layouts 28 and 29 use their own masks for the IPI columns, with one decimal in the rate.
    const bool ipiCurto = layout == 28 || layout == 29;
    const Decimal ipi = dinheiro(i, "IT_ALQIPI");
    r.ItemAliquotaIpi = ipi.isZero() ? QString() : mascara(ipi, ipiCurto ? QStringLiteral("##0.0") : QStringLiteral("##0.00"));
    const Decimal valorIpi = dinheiro(i, "IT_VLRIPI");
    r.ItemValorIpi = valorIpi.isZero() ? QString()
                                       : mascara(valorIpi, ipiCurto ? QStringLiteral("###,##0.00") : kMascaraValor);

    // The description set earlier may be replaced from here on, and a later rule wins over an
    // earlier one. This one needs DescricaoOperacao to be in the record already.
    if (ctx.tipoEfetivo == QLatin1String("SERVICO") && ctx.config->layoutServico == 18)
        r.ItemDescricao = r.DescricaoOperacao;
    // The product's long description is used only when the product was found and belongs to the
    // company given by empresaProdutos(); both codes are trimmed so that padding does not spoil
    // the match.
    if ((ctx.tipoEfetivo == QLatin1String("M") || ctx.tipoEfetivo == QLatin1String("MERCANTIL")) && layout == 7 &&
        !produto.isEmpty() && txt(produto, "CECODEMP").trimmed() == empresaProdutos().trimmed())
        r.ItemDescricao = txt(produto, "PR_COMPL_DESCR");
    // Layout 18 prints a product code in place of the description, chosen by codigoCompras. With
    // 1, code 4521 and digit 7 give 4521-7. A setting outside 0 to 4 keeps the description.
    if (layout == 18) {
        const QString& k = ctx.config->codigoCompras;
        if (k == QLatin1String("0"))
            r.ItemDescricao = txt(i, "PR_CODIGO");
        else if (k == QLatin1String("1"))
            r.ItemDescricao = txt(i, "PR_CODIGO") + QLatin1Char('-') + txt(i, "PR_DIGITO");
        else if (k == QLatin1String("2"))
            r.ItemDescricao = txt(i, "PR_CHAVE01");
        else if (k == QLatin1String("3"))
            r.ItemDescricao = txt(i, "PR_CHAVE02");
        else if (k == QLatin1String("4"))
            r.ItemDescricao = txt(i, "PR_CHAVE03");
    }
    // Called for every item, even without a product; the flag tells that case apart, since both
    // class texts are then empty.
    classes.entrarItem(layout, !produto.isEmpty(), txt(produto, "PR_CLASSFISCALR"), txt(produto, "PR_CLASSFISCAL"));
}

}  // namespace kv::invoiceprint
