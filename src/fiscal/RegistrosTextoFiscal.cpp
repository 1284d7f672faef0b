/*
 * Holds the field tables of the fiscal text file's records. Each function builds its table on the
 * first call, where the RegistroPosicional constructor checks it, and returns the same object
 * afterwards, so a LinhaTextoFiscal can keep a pointer to it. Values are matched to fields by
 * index, not by name, and names such as Brancos repeat; adding, removing or moving a field
 * therefore means changing the value lists built for that record too. Records 20 and 21 are joined
 * from shared pieces, and 24 and 25 come from one item table.
 */
#include "fiscal/RegistrosTextoFiscal.h"

namespace kv::fiscal {

// Takes 39 values. Documento, Inscricao and Conta are TextoCheio, so a longer value stops the
// record with an error, while names and addresses are cut to their width. The Zeros field at 493
// is plain text: the 17 zeros must come in the value list, since a null there is written as
// blanks.
const RegistroPosicional& Registro10()
{
    using T = TipoCampo;
    // The name given here is what Definir puts in its messages. The two characters at the start of
    // the line come from the first value of the list, so the caller must pass the record number as
    // well.
    static const RegistroPosicional r(QStringLiteral("10"),
                                      {{"Registro", 1, 2, T::Texto},          {"DataCadastro", 3, 8, T::Data},
                                       {"Documento", 11, 15, T::TextoCheio},  {"Inscricao", 26, 20, T::TextoCheio},
                                       {"Fantasia", 46, 15, T::Texto},        {"Razao", 61, 35, T::Texto},
                                       {"Cidade", 96, 20, T::Texto},          {"UF", 116, 2, T::Texto},
                                       {"Brancos", 118, 5, T::Texto},         {"Conta", 123, 5, T::TextoCheio},
                                       {"Pais", 128, 3, T::Texto},            {"Brancos", 131, 20, T::Texto},
                                       {"CCM", 151, 12, T::Texto},            {"Endereco", 163, 35, T::Texto},
                                       {"Numero", 198, 5, T::Texto},          {"Bairro", 203, 20, T::Texto},
                                       {"Cep", 223, 8, T::Texto},             {"Telefone1", 231, 14, T::Texto},
                                       {"Telefone2", 245, 14, T::Texto},      {"Fax", 259, 14, T::Texto},
                                       {"Email", 273, 40, T::Texto},          {"CobrancaEndereco", 313, 35, T::Texto},
                                       {"CobrancaNumero", 348, 5, T::Texto},  {"CobrancaBairro", 353, 20, T::Texto},
                                       {"CobrancaCep", 373, 8, T::Texto},     {"CobrancaCidade", 381, 20, T::Texto},
                                       {"CobrancaUF", 401, 2, T::Texto},      {"EntregaEndereco", 403, 35, T::Texto},
                                       {"EntregaNumero", 438, 5, T::Texto},   {"EntregaBairro", 443, 20, T::Texto},
                                       {"EntregaCep", 463, 8, T::Texto},      {"EntregaCidade", 471, 20, T::Texto},
                                       {"EntregaUF", 491, 2, T::Texto},       {"Zeros", 493, 17, T::Texto},
                                       {"Situacao", 510, 1, T::Texto},        {"Brancos", 511, 6, T::Texto},
                                       {"Complemento", 517, 20, T::Texto},    {"Tipo", 537, 1, T::Texto},
                                       {"Final", 538, 1, T::Texto}},
                                      538);
    return r;
}

// Codigo has four positions: 7 is written as 0007, a null as 0000, and 10000 is refused. Descricao
// is cut at 40 characters.
const RegistroPosicional& Registro12()
{
    static const RegistroPosicional r(QStringLiteral("12"),
                                      {{"Registro", 1, 2, TipoCampo::Texto},
                                       {"Codigo", 3, 4, TipoCampo::Numero},
                                       {"Descricao", 7, 40, TipoCampo::Texto}},
                                      46);
    return r;
}

// Codigo, Grupo and SituacaoTributaria are read as numbers, so one with letters is refused and
// "060" comes out as 000060. The rates are in hundredths: 18 per cent is 001800 and 7.6 per cent
// 000760. Both Zeros fields are text and need their zeros from the caller.
const RegistroPosicional& Registro13()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("13"),
                                      {{"Registro", 1, 2, T::Texto},        {"Codigo", 3, 9, T::Numero},
                                       {"Grupo", 12, 4, T::Numero},         {"ClassificacaoFiscal", 16, 12, T::Texto},
                                       {"Descricao", 28, 30, T::Texto},     {"Unidade", 58, 4, T::Texto},
                                       {"AliquotaIpi", 62, 6, T::Valor},    {"SituacaoTributaria", 68, 6, T::Numero},
                                       {"AliquotaIcms", 74, 6, T::Valor},   {"Zeros", 80, 6, T::Texto},
                                       {"Zeros", 86, 18, T::Texto}},
                                      103);
    return r;
}

// Not interchangeable with Registro20, though both are named "20". Here six blanks follow Numero
// where the other has a nine-position NumeroFinal, so everything from Serie on starts three
// positions earlier (Total at 70, not 73). The line ends at 380, without the part that camposNota
// adds. Of the three Zeros fields, the one at 244 is a Valor and turns a null into zeros; those at
// 184 and 280 are text and would stay blank.
const RegistroPosicional& Registro20Emitida()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("20"),
                                      {{"Registro", 1, 2, T::Texto},         {"Natureza", 3, 6, T::Texto},
                                       {"Participante", 9, 15, T::Texto},    {"Brancos", 24, 6, T::Texto},
                                       {"UF", 30, 2, T::Texto},              {"Numero", 32, 9, T::Numero},
                                       {"Brancos", 41, 6, T::Texto},         {"Serie", 47, 3, T::Texto},
                                       {"Especie", 50, 4, T::Texto},         {"Saida", 54, 8, T::Data},
                                       {"Emissao", 62, 8, T::Data},          {"Total", 70, 18, T::Valor},
                                       {"BaseIcms", 88, 18, T::Valor},       {"AliquotaIcms", 106, 6, T::Valor},
                                       {"ValorIcms", 112, 18, T::Valor},     {"IsentasIcms", 130, 18, T::Valor},
                                       {"OutrasIcms", 148, 18, T::Valor},    {"BaseIpi", 166, 18, T::Valor},
                                       {"Zeros", 184, 6, T::Texto},          {"ValorIpi", 190, 18, T::Valor},
                                       {"IsentasIpi", 208, 18, T::Valor},    {"OutrasIpi", 226, 18, T::Valor},
                                       {"Zeros", 244, 18, T::Valor},         {"BaseSubstituicao", 262, 18, T::Valor},
                                       {"Zeros", 280, 6, T::Texto},          {"ValorSubstituicao", 286, 18, T::Valor},
                                       {"Retido", 304, 18, T::Valor},        {"Carimbo", 322, 40, T::Texto},
                                       {"OutrasDespesas", 362, 18, T::Valor}, {"Tipo", 380, 1, T::Texto}},
                                      380);
    return r;
}

namespace {

// Records 20 and 21 of the invoices share their first 27 fields.
QList<CampoRegistro> camposResumo(const char* registro)
{
    using T = TipoCampo;
    // Amounts have 18 positions, the last two for the hundredths, and rates have 6, so the highest
    // rate that fits is 9999.99. A rate of 12 per cent is written as 001200 at 109 to 114.
    return {{registro, 1, 2, T::Texto},          {"Natureza", 3, 6, T::Texto},
            {"Participante", 9, 15, T::Texto},   {"Brancos", 24, 6, T::Texto},
            {"UF", 30, 2, T::Texto},             {"Numero", 32, 9, T::Numero},
            {"NumeroFinal", 41, 9, T::Numero},   {"Serie", 50, 3, T::Texto},
            {"Especie", 53, 4, T::Texto},        {"Saida", 57, 8, T::Data},
            {"Emissao", 65, 8, T::Data},         {"Total", 73, 18, T::Valor},
            {"BaseIcms", 91, 18, T::Valor},      {"AliquotaIcms", 109, 6, T::Valor},
            {"ValorIcms", 115, 18, T::Valor},    {"IsentasIcms", 133, 18, T::Valor},
            {"OutrasIcms", 151, 18, T::Valor},   {"BaseIpi", 169, 18, T::Valor},
            {"AliquotaIpi", 187, 6, T::Valor},   {"ValorIpi", 193, 18, T::Valor},
            {"IsentasIpi", 211, 18, T::Valor},   {"OutrasIpi", 229, 18, T::Valor},
            {"Zeros", 247, 18, T::Valor},        {"BaseSubstituicao", 265, 18, T::Valor},
            {"AliquotaSubstituicao", 283, 6, T::Valor},
            {"ValorSubstituicao", 289, 18, T::Valor}, {"Retido", 307, 18, T::Valor}};
}

// What follows the summary fields of records 20 and 21 from position 403:
// the invoice's NF-e access key, its number twice, the freight mode, the
// freight, insurance, discount and other expenses, each once; the positions
// between them are kept blank for the bookkeeping module's own use.
QList<CampoRegistro> camposNota()
{
    using T = TipoCampo;
    // ChaveNfe and ModalidadeFrete are TextoCheio because a cut key or mode would still look like
    // a valid one: 45 characters in the key or two in the mode raise an error. A shorter key is
    // accepted and filled with blanks. Each Brancos entry takes a value of its own, so the list
    // needs a placeholder for it. ZerosNota is text and gets its zeros from the caller.
    return {{"ChaveNfe", 403, 44, T::TextoCheio}, {"NumeroNota", 447, 9, T::Numero},
            {"NumeroNotaFinal", 456, 9, T::Numero}, {"Brancos", 465, 2, T::Texto},
            {"Brancos", 467, 1, T::Texto},         {"Brancos", 468, 1, T::Texto},
            {"Brancos", 469, 2, T::Texto},         {"Brancos", 471, 1, T::Texto},
            {"Brancos", 472, 2, T::Texto},         {"Brancos", 474, 1, T::Texto},
            {"Brancos", 475, 2, T::Texto},         {"ModalidadeFrete", 477, 1, T::TextoCheio},
            {"Brancos", 478, 1, T::Texto},         {"Brancos", 479, 1, T::Texto},
            {"ValorFrete", 480, 18, T::Valor},     {"ValorSeguro", 498, 18, T::Valor},
            {"ValorDesconto", 516, 18, T::Valor},  {"OutrasDespesasNota", 534, 18, T::Valor},
            {"Brancos", 552, 40, T::Texto},        {"ZerosNota", 592, 18, T::Texto}};
}

}  // namespace

// Takes 52 values: 27 of the summary, the five listed here and 20 of camposNota. The five must
// fill exactly 325 to 402 (40 + 18 + 1 + 18 + 1 = 78 positions), or the check fails at ChaveNfe.
// Observacao2 is a Valor despite its name: it takes an amount, and text that is not a number is
// refused.
const RegistroPosicional& Registro20()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("20"),
                                      camposResumo("Registro")
                                          << CampoRegistro{"Observacao", 325, 40, T::Texto}
                                          << CampoRegistro{"Observacao2", 365, 18, T::Valor}
                                          << CampoRegistro{"Tipo", 383, 1, T::Texto}
                                          << CampoRegistro{"DiferencaAliquota", 384, 18, T::Valor}
                                          << CampoRegistro{"Branco", 402, 1, T::Texto} << camposNota(),
                                      609);
    return r;
}

// Takes 51 values, one fewer than Registro20, because only four fields fill 325 to 402 (40 + 18 +
// 1 + 19). The positions after the gap are the same but the indexes are not: ChaveNfe is value 31
// here and value 32 there, counted from 0, so a value list cannot be shared between the two.
const RegistroPosicional& Registro21()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("21"),
                                      camposResumo("Registro")
                                          << CampoRegistro{"Brancos", 325, 40, T::Texto}
                                          << CampoRegistro{"OutrasDespesas", 365, 18, T::Valor}
                                          << CampoRegistro{"Tipo", 383, 1, T::Texto}
                                          << CampoRegistro{"Brancos", 384, 19, T::Texto} << camposNota(),
                                      609);
    return r;
}

namespace {

// Records 24 and 25 share their positions; the fields from 233 to 418 differ.
QList<CampoRegistro> camposItem(bool emitida)
{
    using T = TipoCampo;
    // Quantities and unit prices are Valor fields too, so a third decimal is rounded away: a
    // quantity of 0.125 is written as 13 hundredths. Natureza is also a Valor here, unlike the
    // text field of the summary records, so 5102 is written as 510200.
    return {{"Registro", 1, 2, T::Texto},
            {"Grupo", 3, 4, T::Numero},
            {"Produto", 7, 9, emitida ? T::TextoDireita : T::Numero},
            {"Zeros", 16, 6, T::Texto},
            {"Origem", 22, 6, T::Numero},
            {"Situacao", 28, 6, T::Numero},
            {"Unidade", 34, 6, T::Texto},
            {"Quantidade", 40, 18, T::Valor},
            {"ValorUnitario", 58, 18, T::Valor},
            {"Subtotal", 76, 18, T::Valor},
            {"AliquotaIcms", 94, 6, T::Valor},
            {"AliquotaIpi", 100, 6, T::Valor},
            {"ValorIpi", 106, 18, T::Valor},
            {"Desconto", 124, 18, T::Valor},
            {"SituacaoIpi", 142, 3, emitida ? T::Texto : T::Numero},
            {"Frete", 145, 18, T::Valor},
            {"BaseSubstituicao", 163, 18, T::Valor},
            {"AliquotaSubstituicao", 181, 6, T::Valor},
            {"ValorSubstituicao", 187, 18, T::Valor},
            {"Natureza", 205, 6, T::Valor},
            {"BaseIcms", 211, 18, T::Valor},
            {"Item", 229, 4, T::Numero},
            {"ClassificacaoFiscal", 233, 8, T::TextoDireita},
            {"ValorIcms", 241, 18, T::Valor},
            {"Isentas", 259, 18, T::Valor},
            {"Outras", 277, 18, T::Valor},
            {"BaseIpi", 295, 18, T::Valor},
            {"IsentasIpi", 313, 18, T::Valor},
            {"OutrasIpi", 331, 18, T::Valor},
            {"Margem", 349, 6, T::Valor},
            {"Retido", 355, 18, T::Valor},
            {"ApuracaoIpi", 373, 1, T::Texto},
            {"SituacaoPis", 374, 2, emitida ? T::Texto : T::TextoDireita},
            {"SituacaoCofins", 376, 2, emitida ? T::Texto : T::TextoDireita},
            {"Seguro", 378, 18, T::Valor},
            {"Despesas", 396, 18, T::Valor},
            {"Um", 414, 1, T::Texto},
            {"Zeros", 415, 4, T::Texto},
            {"BasePis", 419, 18, T::Valor},
            {"AliquotaPis", 437, 18, T::Valor},
            {"ValorPis", 455, 18, T::Valor},
            {"BaseCofins", 473, 18, T::Valor},
            {"AliquotaCofins", 491, 18, T::Valor},
            {"ValorCofins", 509, 18, T::Valor}};
}

}  // namespace

// Keeps all 44 fields, including 233 to 418, which Registro24 blanks; a value list made for one
// does not fit the other.
const RegistroPosicional& Registro24Emitida()
{
    static const RegistroPosicional r(QStringLiteral("24"), camposItem(true), 526);
    return r;
}

const RegistroPosicional& Registro24()
{
    // The fields of record 25 but for positions 233 to 418, left blank.
    static const RegistroPosicional r(QStringLiteral("24"), [] {
        // The split goes by index: the first 22 fields, Registro to Item, end at 232, and the last
        // six, BasePis to ValorCofins, start at 419. The blank field between them is 186 wide (419
        // - 233). That makes 29 values, with BasePis at index 23 instead of 38. A field added to
        // camposItem before Item or among the last six moves these cuts, so the 22 and the 6 must
        // change with it.
        const QList<CampoRegistro> c = camposItem(false);
        return c.mid(0, 22) << CampoRegistro{"Brancos", 233, 186, TipoCampo::Texto} << c.mid(c.size() - 6);
    }(), 526);
    return r;
}

// Same 44 fields and positions as Registro24Emitida, but with numeric product codes and IPI
// situations.
const RegistroPosicional& Registro25()
{
    static const RegistroPosicional r(QStringLiteral("25"), camposItem(false), 526);
    return r;
}

// Takes 25 values. All five Zeros fields are Valor, so a null is enough to fill them with zeros.
// CodigoServico and CodigoServicoFim are separate values: what passes five characters in the first
// is cut, not carried over to the second. Participante is cut at 15 as well, the length
// DocumentoParticipante returns.
const RegistroPosicional& Registro40()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("40"),
                                      {{"Registro", 1, 2, T::Texto},          {"CodigoServico", 3, 5, T::Texto},
                                       {"Numero", 8, 9, T::Numero},           {"NumeroFinal", 17, 9, T::Numero},
                                       {"Serie", 26, 3, T::Texto},            {"Emissao", 29, 8, T::Data},
                                       {"TotalServicos", 37, 18, T::Valor},   {"AliquotaIss", 55, 6, T::Valor},
                                       {"ValorIss", 61, 18, T::Valor},        {"Zeros", 79, 18, T::Valor},
                                       {"Zeros", 97, 18, T::Valor},           {"Brancos", 115, 23, T::Texto},
                                       {"Participante", 138, 15, T::Texto},   {"CodigoServicoFim", 153, 4, T::Texto},
                                       {"ValorIrrf", 157, 18, T::Valor},      {"ValorInss", 175, 18, T::Valor},
                                       {"Especie", 193, 5, T::Texto},         {"Tipo", 198, 1, T::Texto},
                                       {"ValorIssRetido", 199, 18, T::Valor}, {"Brancos", 217, 6, T::Texto},
                                       {"Zeros", 223, 18, T::Valor},          {"Brancos", 241, 6, T::Texto},
                                       {"Zeros", 247, 18, T::Valor},          {"Brancos", 265, 6, T::Texto},
                                       {"Zeros", 271, 18, T::Valor}},
                                      288);
    return r;
}

// Documento refuses more than 15 characters, while ClassificacaoFiscal is cut at 8, so a code with
// points loses its end: "8471.30.12" would be written as "8471.30.". Ano and Mes are zero-filled
// numbers, March being 03; a null gives 0000 and 00.
const RegistroPosicional& Registro50()
{
    using T = TipoCampo;
    static const RegistroPosicional r(QStringLiteral("50"),
                                      {{"Registro", 1, 2, T::Texto},          {"Numero", 3, 9, T::Numero},
                                       {"Serie", 12, 3, T::Texto},            {"Documento", 15, 15, T::TextoCheio},
                                       {"Natureza", 30, 6, T::Texto},         {"ClassificacaoFiscal", 36, 8, T::Texto},
                                       {"Brancos", 44, 3, T::Texto},          {"Descricao", 47, 65, T::Texto},
                                       {"Subtotal", 112, 18, T::Valor},       {"Ano", 130, 4, T::Numero},
                                       {"Mes", 134, 2, T::Numero}},
                                      135);
    return r;
}

}  // namespace kv::fiscal
