/*
 * Checks one line at a time against a fixed table that gives each record type its fewest fields
 * and, for the fields listed, how a blank is treated and how the value is written.
 * ChecarLinhaImportacaoNF finds the record, tests the field count and then goes over the fields
 * twice: first for the first blank one, then to read what is present. The values read are dropped,
 * as the readers are called only for the errors they raise. Nothing is kept between lines and no
 * database is used; ChecarArquivoImportacaoNF runs this on a line before its own tests.
 */
#include "dataexchange/ChecagemImportacaoNF.h"

#include <QHash>

namespace kv::dataexchange {

namespace {

using C = ChecagemCampoNF;
using N = NotacaoCampoNF;

// The fewest fields a record may have: a blank last field adds none, so a
// client may end before its e-mail and a delivery address before its
// municipality code.
const QList<RegistroImportacaoNF>& registrosImportacaoNF()
{
    // Built on the first call and constant afterwards, so pointers into it stay valid while the
    // program runs. The blank check follows the order of the fields listed here, so moving one
    // changes which blank is reported first. The minimum counts the type field: 22 for a client
    // means indexes 0 to 21, so only field 22, the e-mail, may be absent, and 8 for a delivery
    // address means that only field 8 may.
    static const QList<RegistroImportacaoNF> r = {
        {10, 2, {{1, 2, "CNPJ/CPF Emitente", C::Obrigatorio, N::Codigo}}},
        {20,
         22,
         {{1, 2, "Tipo do Cadastro", C::Obrigatorio, N::Codigo}, {2, 3, "CNPJ ou CPF", C::Obrigatorio, N::Codigo},
          {3, 4, "Nome", C::Obrigatorio, N::Texto},           {4, 5, "Nome", C::Obrigatorio, N::Texto},
          {5, 6, "Fantasia", C::Obrigatorio, N::Texto},       {6, 7, "Endereço", C::Obrigatorio, N::Texto},
          {7, 8, "Número", C::Obrigatorio, N::Texto},         {8, 9, "Complemento", C::Opcional, N::Texto},
          {9, 10, "Bairro", C::Obrigatorio, N::Texto},        {10, 11, "Cidade", C::Obrigatorio, N::Texto},
          {11, 12, "CodMunicipio", C::Obrigatorio, N::Inteiro}, {12, 13, "UF", C::Obrigatorio, N::Codigo},
          {13, 14, "CEP", C::Obrigatorio, N::Codigo},         {14, 15, "País", C::Obrigatorio, N::Texto},
          {15, 16, "Fone1", C::Opcional, N::Texto},           {16, 17, "Fone2", C::Opcional, N::Texto},
          {17, 18, "Fax", C::Opcional, N::Texto},             {18, 19, "IE", C::Opcional, N::Codigo},
          {19, 20, "IEST", C::Opcional, N::Codigo},           {20, 21, "IM", C::Opcional, N::Codigo},
          {21, 22, "SUFRAMA", C::Opcional, N::Codigo},        {22, 0, "E-mail", C::Nenhuma, N::Texto}}},
        {21,
         8,
         {{1, 2, "EntregaCNPJ", C::Obrigatorio, N::Codigo},     {2, 3, "EntregaEndereço", C::Obrigatorio, N::Texto},
          {3, 4, "EntregaNúmero", C::Obrigatorio, N::Texto},    {4, 5, "EntregaCompl", C::Opcional, N::Texto},
          {5, 6, "EntregaBairro", C::Obrigatorio, N::Texto},    {6, 7, "EntregaMunicipio", C::Obrigatorio, N::Texto},
          {7, 8, "EntregaUF", C::Obrigatorio, N::Codigo},       {8, 9, "Código do Município", C::Opcional, N::Codigo}}},
        {22, 5, {{1, 1, "Vendedor", C::Nenhuma, N::Inteiro}, {4, 4, "Comissão", C::Nenhuma, N::Numero}}},
        {30,
         22,
         {{1, 1, "Operação", C::Obrigatorio, N::Codigo},          {2, 2, "CFOP", C::Obrigatorio, N::Codigo},
          {3, 3, "Série", C::Obrigatorio, N::Codigo},             {4, 4, "Número", C::Obrigatorio, N::Inteiro},
          {5, 5, "Forma de Pagamento", C::Obrigatorio, N::Texto}, {6, 6, "Operação Mercantil", C::Obrigatorio, N::Codigo},
          {7, 7, "Data de emissão", C::Obrigatorio, N::Data},     {8, 8, "Data de Saída ou entrada", C::Opcional, N::Data},
          {9, 9, "Tipo", C::Obrigatorio, N::Codigo},              {10, 10, "Transporte", C::Obrigatorio, N::Codigo},
          {11, 11, "Modalidade do Frete", C::Obrigatorio, N::Codigo}, {12, 12, "ANTT", C::Opcional, N::Codigo},
          {13, 13, "Município", C::Opcional, N::Texto},           {14, 14, "UF", C::Opcional, N::Codigo},
          {15, 15, "Placa", C::Opcional, N::Codigo},              {16, 16, "Quantidade", C::Opcional, N::Numero},
          {17, 17, "Espécie", C::Opcional, N::Texto},             {18, 18, "Marca", C::Opcional, N::Texto},
          {19, 19, "Número", C::Opcional, N::Texto},              {20, 20, "Líquido", C::Opcional, N::Dec3},
          {21, 21, "Bruto", C::Opcional, N::Dec3},                {22, 22, "TpEmissao", C::Opcional, N::Codigo},
          {23, 23, "LocEmbarque", C::Opcional, N::Texto},         {24, 24, "UFEmbarque", C::Opcional, N::Codigo},
          {26, 26, "Vendedor 1", C::Nenhuma, N::Inteiro},         {27, 27, "Comissão 1", C::Nenhuma, N::Dec2},
          {28, 28, "Vendedor 2", C::Nenhuma, N::Inteiro},         {29, 29, "Comissão 2", C::Nenhuma, N::Dec2},
          {30, 30, "Vendedor 3", C::Nenhuma, N::Inteiro},         {31, 31, "Comissão 3", C::Nenhuma, N::Dec2},
          {32, 32, "Vendedor 4", C::Nenhuma, N::Inteiro},         {33, 33, "Comissão 4", C::Nenhuma, N::Dec2}}},
        {31,
         9,
         {{1, 1, "CFOP", C::Obrigatorio, N::Codigo},              {2, 2, "Produto", C::Obrigatorio, N::Codigo},
          {3, 3, "Grupo", C::Obrigatorio, N::Texto},              {4, 4, "Descrição", C::Obrigatorio, N::Texto},
          {5, 5, "Descrição Complemento", C::Opcional, N::Texto}, {6, 6, "Tipo", C::Obrigatorio, N::Codigo},
          {7, 7, "EAN", C::Opcional, N::Codigo},                  {8, 8, "NCM", C::Obrigatorio, N::Codigo},
          {9, 9, "Unidade compra", C::Obrigatorio, N::Codigo},    {10, 10, "Unidade venda", C::Obrigatorio, N::Codigo},
          {11, 11, "Quantidade vendida", C::Obrigatorio, N::Dec4}, {12, 12, "Valor Unitário", C::Obrigatorio, N::Dec4},
          {13, 13, "% Desconto", C::Opcional, N::Dec2},           {14, 14, "Desconto", C::Opcional, N::Dec2},
          {15, 15, "Sub-Total", C::Obrigatorio, N::Dec2},         {16, 16, "Frete", C::Opcional, N::Dec2},
          {17, 17, "CST-COMPRAS ICMS", C::Opcional, N::Codigo},   {18, 18, "CST-VENDAS ICMS", C::Opcional, N::Codigo},
          {19, 19, "CST - COMPRAS IPI", C::Opcional, N::Codigo},  {20, 20, "CST - VENDAS IPI", C::Opcional, N::Codigo},
          {21, 21, "% Redução", C::Opcional, N::Dec4},            {22, 22, "Base ICMS", C::Obrigatorio, N::Dec2},
          {23, 23, "% ICMS", C::Obrigatorio, N::Dec4},            {24, 24, "ICMS", C::Opcional, N::Dec2},
          {25, 25, "% IPI", C::Opcional, N::Dec4},                {26, 26, "IPI", C::Opcional, N::Dec2},
          {27, 27, "Valor Total", C::Obrigatorio, N::Dec2},       {28, 28, "Tipo", C::Opcional, N::Codigo},
          {29, 29, "% IVA", C::Opcional, N::Dec4},                {30, 30, "Base - ST", C::Opcional, N::Dec2},
          {31, 31, "ICMS - ST", C::Opcional, N::Dec2},            {32, 32, "Retido", C::Opcional, N::Dec2},
          {33, 33, "ST PIS", C::Opcional, N::Codigo},             {34, 34, "ST COFINS", C::Opcional, N::Codigo},
          {35, 35, "DIVISAO", C::Opcional, N::Inteiro},            {36, 36, "Seguro", C::Nenhuma, N::Dec2},
          {37, 37, "% ICMS ST", C::Nenhuma, N::Dec4},             {38, 38, "% PIS", C::Nenhuma, N::Dec4},
          {39, 39, "% COFINS", C::Nenhuma, N::Dec4},              {40, 40, "PIS", C::Nenhuma, N::Dec2},
          {41, 41, "COFINS", C::Nenhuma, N::Dec2},                {42, 42, "Base PIS", C::Nenhuma, N::Dec2},
          {43, 43, "Base COFINS", C::Nenhuma, N::Dec2}}},
        {32,
         12,
         {{1, 1, "Base ICMS", C::Nenhuma, N::Dec2},   {2, 2, "ICMS", C::Nenhuma, N::Dec2},
          {3, 3, "Base ST", C::Nenhuma, N::Dec2},     {4, 4, "ICMS ST", C::Nenhuma, N::Dec2},
          {5, 5, "Produtos", C::Nenhuma, N::Dec2},    {6, 6, "Frete", C::Nenhuma, N::Dec2},
          {7, 7, "Seguro", C::Nenhuma, N::Dec2},      {8, 8, "Desconto", C::Nenhuma, N::Dec2},
          {9, 9, "IPI", C::Nenhuma, N::Dec2},         {10, 10, "Outras despesas", C::Nenhuma, N::Dec2},
          {11, 11, "Total", C::Nenhuma, N::Dec2},     {14, 14, "ISS", C::Nenhuma, N::Dec2}}},
        {33, 7, {{2, 2, "Valor", C::Nenhuma, N::Dec2}, {6, 6, "Vencimento", C::Nenhuma, N::Data}}},
        {40, 10, {{1, 1, "Tipo", C::Nenhuma, N::Codigo}}},
        {90, 2, {}},
    };
    return r;
}

// The kinds a code may be, by record and field.
QStringList kindsDoCampoNF(int tipo, int campo)
{
    // Codes are compared as text, exactly as they stand in the field, so "01" is not taken for
    // "1".
    if (tipo == 20 && campo == 1)
        return {"1", "2", "3"};
    if (tipo == 30 && campo == 9)
        return {"0", "1"};
    if (tipo == 30 && campo == 10)
        return {"1", "2", "3", "4"};
    if (tipo == 30 && campo == 11)
        return {"1", "2"};
    if (tipo == 40 && campo == 1)
        return {"1", "2"};
    // An empty list means that the field is not limited to a set of codes, not that every code is
    // refused.
    return {};
}

}  // namespace

const RegistroImportacaoNF* RegistroImportacaoNFPorTipo(int tipo)
{
    // A plain search is enough for ten records. The pointer returned belongs to the static table
    // and must not be deleted.
    for (const RegistroImportacaoNF& r : registrosImportacaoNF())
        if (r.tipo == tipo)
            return &r;
    return nullptr;
}

QString CadastroImportacaoNF(int tipo, int campo)
{
    // The name is needed only when a field with a blank check is blank. Types 22, 32, 33 and 40
    // have no such field and 90 lists none, so the empty default does not show up in those
    // messages.
    switch (tipo) {
    case 10: return QStringLiteral("Emitente");
    case 20: return QStringLiteral("Cliente");
    case 21: return QString::fromUtf8("Endereço de Entrega");
    case 30: return QStringLiteral("Header da Nota");
    // Fields 1 to 10 of an item, up to the sale unit, are reported under the products; from 11,
    // the quantity sold, under the invoice items alone.
    case 31: return campo <= 10 ? QStringLiteral("Produtos - Itens da Nota Fiscal") : QStringLiteral("Itens da Nota Fiscal");
    default: return {};
    }
}

ResultadoChecagemNF ChecarLinhaImportacaoNF(const LinhaImportacaoNF& linha)
{
    // A blank required field comes back in the result, while the other refusals are thrown. As it
    // returns before the values are read, a line with both a blank required field and a malformed
    // value reports only the blank.
    ResultadoChecagemNF resultado;
    const int tipo = linha.tipo();
    const RegistroImportacaoNF* r = RegistroImportacaoNFPorTipo(tipo);
    // Must come before r is used. The message shows the raw text of field 0, because the type as a
    // number could not show something like "3E".
    if (!r)
        throw ErroImportacaoNF(QString::fromUtf8("Tipo de registro \"%1\" desconhecido. Linha: %2. Posição: 0. Campo: "
                                                 "Tipo de registro.")
                                   .arg(linha.campos.value(0))
                                   .arg(linha.numero));
    const QStringList& f = linha.campos;
    // Builds the place for error messages, with the position people are shown and not the index
    // into the line.
    auto onde = [&](const CampoImportacaoNF& c) {
        return PosicaoCampoNF{linha.numero, tipo, c.posicao, QString::fromUtf8(c.nome)};
    };
    // Field 0 counts on both sides: a 10 holding nothing but its type has 1 field where 2 are
    // expected.
    if (f.size() < r->minimoDeCampos)
        throw ErroImportacaoNF(QString::fromUtf8("Registro com %1 campos, esperados %2. Linha: %3. Tipo de "
                                                 "registro: %4.")
                                   .arg(f.size())
                                   .arg(r->minimoDeCampos)
                                   .arg(linha.numero)
                                   .arg(tipo));
    // The required and optional fields, up to the first blank one.
    for (const CampoImportacaoNF& c : r->campos) {
        // A blank in such a field neither fails nor is noted; its value, if there is one, is still
        // read in the second pass.
        if (c.checagem == ChecagemCampoNF::Nenhuma)
            continue;
        if (c.campo < f.size() && !f[c.campo].isEmpty())
            continue;
        // Only headers and items may be cut short without a note. An item of 9 fields has indexes
        // 0 to 8, so the pass ends at field 9. In other records a missing field counts as blank: a
        // delivery address of 8 fields gets a note for its field 8.
        if (c.campo >= f.size() && (tipo == 30 || tipo == 31))
            break;  // an optional tail left off
        const QString cadastro = CadastroImportacaoNF(tipo, c.campo);
        if (c.checagem == ChecagemCampoNF::Obrigatorio) {
            // Kind 1 is the blank field; kind 2, a code without a registry row, is set by the
            // check of the whole file.
            resultado.falha = FalhaChecagemNF{1, QString::fromUtf8(c.nome), linha.numero, tipo, c.posicao, cadastro};
            return resultado;
        }
        // Gives, for example, "Fax na linha 12 do tipo de registro 20 na posição 18 cadastro de
        // Cliente".
        resultado.detalhes << QString::fromUtf8(c.nome) + " na linha " + QString::number(linha.numero) +
                                  " do tipo de registro " + QString::number(tipo) + QString::fromUtf8(" na posição ") +
                                  QString::number(c.posicao) + " cadastro de " + cadastro;
        // One line therefore adds at most one note, and the fields after the blank one are not
        // tested for blanks: a client with a blank Complemento, field 8, is not stopped by a blank
        // Bairro, field 9.
        break;
    }
    // Every value present read by its notation, the kinds by their codes.
    for (const CampoImportacaoNF& c : r->campos) {
        // Goes on instead of stopping, so this pass does not depend on the table being in field
        // order.
        if (c.campo >= f.size())
            continue;
        const QString& v = f[c.campo];
        switch (c.notacao) {
        case N::Inteiro:
            // Blanks are kept from LerInteiroNF so that an integer may be left out, as in a header
            // with one seller where Vendedor 2 is empty.
            if (!v.isEmpty())
                LerInteiroNF(v, onde(c));
            break;
        // The number passed is the count of decimals in the notation's name: 2, 3 or 4.
        case N::Dec2: LerDecimalImplicitoNF(v, 2, onde(c)); break;
        case N::Dec3: LerDecimalImplicitoNF(v, 3, onde(c)); break;
        case N::Dec4: LerDecimalImplicitoNF(v, 4, onde(c)); break;
        case N::Numero: LerNumeroNF(v, onde(c)); break;
        case N::Data: LerDataNF(v, onde(c)); break;
        // Texto and Codigo have no form to read, but codes still go through the test below.
        default: break;
        }
        const QStringList kinds = kindsDoCampoNF(tipo, c.campo);
        // A blank is not a wrong code; whether it is acceptable is left to the first pass. The
        // Tipo of a 40 has no blank check there, so it may be empty.
        if (!kinds.isEmpty() && !v.isEmpty() && !kinds.contains(v))
            throw ErroImportacaoNF(QString::fromUtf8("Código \"%1\" inválido. ").arg(v) + DescreverPosicaoNF(onde(c)));
    }
    return resultado;
}

}  // namespace kv::dataexchange
