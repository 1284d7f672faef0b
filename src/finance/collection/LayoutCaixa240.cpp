/*
 * Describes the CNAB 240 records of bank 104 as tables plus a few small functions, which
 * GerarRemessaCnab240 and LerRetornoCnab240 then work through. A table row gives start position
 * (from 1), width, kind and value name; a name beginning with "=" is a constant and an empty name
 * is a filler. LayoutCaixa240 starts from the FEBRABAN layout, replaces the tables that differ and
 * installs the functions. Each name in a written table needs its value set before the record is
 * written, either by the generic writer or by dadosTitulo here.
 */
#include "finance/collection/LayoutCnab240Tabelas.h"

#include "finance/collection/CollectionBanks.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/TgbTitulo.h"

// Bank 104, the beneficiary-code collection, from the bank's "Leiaute de
// Arquivo Eletrônico Padrão CNAB 240 – Cobrança Bancária CAIXA – SIGCB"
// (manual of 14 October 2015). The beneficiary is named
// by its six-digit code at the bank, never by an account; the nosso número
// is the two-digit modality ("14": registered, issued by the beneficiary)
// and fifteen digits. Segments Q and U are the standard's, as the manual
// gives them.
namespace kv::finance_collection {

namespace layoutCaixa {

using tiposCnab::A;
using tiposCnab::N;
using tiposCnab::V;
constexpr auto D = TipoCampoCnab::Data8;

// The 13 positions that the standard gives to conta and contaDv (59 to 71) are split into six for
// the beneficiary code and seven of numeric filler, so the company name still starts at 73. The
// value of situacaoArquivo comes from dadosTitulo.
TabelaCnab headerArquivo()
{
    return {{1, 3, N, "banco"},           {4, 4, N, "=0000"},           {8, 1, N, "=0"},
            {9, 9, A, ""},                {18, 1, N, "tipoInscricao"},  {19, 14, N, "inscricao"},
            {33, 20, N, ""},              {53, 5, N, "agencia"},        {58, 1, A, "agenciaDv"},
            {59, 6, N, "beneficiario"},   {65, 7, N, ""},               {72, 1, N, ""},
            {73, 30, A, "empresa"},       {103, 30, A, "nomeBanco"},    {133, 10, A, ""},
            {143, 1, N, "codigoArquivo"}, {144, 8, D, "dataGeracao"},   {152, 6, N, "horaGeracao"},
            {158, 6, N, "sequencia"},     {164, 3, N, "versaoArquivo"}, {167, 5, N, ""},
            {172, 20, A, ""},             {192, 20, A, "situacaoArquivo"}, {212, 4, A, ""},
            {216, 25, A, ""}};
}

// The beneficiary code is written twice from the same value: at 34, where the standard has the
// convênio, and at 60, where it has the account. The registration number is 15 wide here against
// 14 in the file header, so the agency moves from 53 to 54.
TabelaCnab headerLote()
{
    return {{1, 3, N, "banco"},        {4, 4, N, "lote"},            {8, 1, N, "=1"},
            {9, 1, A, "operacao"},     {10, 2, N, "=01"},            {12, 2, A, ""},
            {14, 3, N, "versaoLote"},  {17, 1, A, ""},               {18, 1, N, "tipoInscricao"},
            {19, 15, N, "inscricao"},  {34, 6, N, "beneficiario"},   {40, 14, N, ""},
            {54, 5, N, "agencia"},     {59, 1, A, "agenciaDv"},      {60, 6, N, "beneficiario"},
            {66, 7, N, ""},            {73, 1, N, ""},               {74, 30, A, "empresa"},
            {104, 40, A, "mensagem1"}, {144, 40, A, "mensagem2"},    {184, 8, N, "sequencia"},
            {192, 8, D, "dataGeracao"}, {200, 8, D, "dataCredito"},  {208, 33, A, ""}};
}

// The nosso número takes 41 to 57 as two fields, two digits of modality and fifteen of number, in
// place of the standard's single field of twenty at 38. The document number is 11 wide with four
// blanks behind it, which keeps the due date at 78.
TabelaCnab segmentoP()
{
    return febraban240::mais(
        febraban240::detalhe("=P"),
        {{18, 5, N, "agencia"},       {23, 1, A, "agenciaDv"},     {24, 6, N, "beneficiario"},
         {30, 11, N, ""},             {41, 2, N, "modalidade"},    {43, 15, N, "nossoNumero15"},
         {58, 1, N, "=1"},            {59, 1, N, "=1"},            {60, 1, A, "=1"},
         {61, 1, N, "emissao"},       {62, 1, A, "distribuicao"},  {63, 11, A, "documento"},
         {74, 4, A, ""},              {78, 8, D, "vencimento"},    {86, 15, V, "valor"},
         {101, 5, N, ""},             {106, 1, N, ""},             {107, 2, N, "especie"},
         {109, 1, A, "aceite"},       {110, 8, D, "emissaoData"},  {118, 1, N, "codJuros"},
         {119, 8, D, "dataJuros"},    {127, 15, V, "juros"},       {142, 1, N, "codDesconto"},
         {143, 8, D, "dataDesconto"}, {151, 15, V, "desconto"},    {166, 15, V, "iof"},
         {181, 15, V, "abatimento"},  {196, 25, A, "usoEmpresa"},  {221, 1, N, "codProtesto"},
         {222, 2, N, "prazoProtesto"}, {224, 1, N, "codBaixa"},    {225, 3, N, "prazoBaixa"},
         {228, 2, N, "=09"},          {230, 10, N, ""},            {240, 1, A, ""}});
}

// Differs from the standard's segment R only after mensagem4: positions 180 to 240 are all text
// filler here, while the standard has numeric fields among them.
TabelaCnab segmentoR()
{
    return febraban240::mais(
        febraban240::detalhe("=R"),
        {{18, 1, N, ""},          {19, 8, N, ""},            {27, 15, N, ""},
         {42, 1, N, ""},          {43, 8, N, ""},            {51, 15, N, ""},
         {66, 1, N, "codMulta"},  {67, 8, D, "dataMulta"},   {75, 15, V, "multa"},
         {90, 10, A, ""},         {100, 40, A, "mensagem3"}, {140, 40, A, "mensagem4"},
         {180, 50, A, ""},        {230, 11, A, ""}});
}

// The 31 positions from 93 are one text filler, where the standard mixes numeric and text fields;
// 93 + 31 leads to the same last field at 124.
TabelaCnab trailerLote()
{
    return febraban240::mais(febraban240::controle("=5"),
                             {{9, 9, A, ""},         {18, 6, N, "registrosLote"}, {24, 6, N, "quantidade"},
                              {30, 17, V, "total"},  {47, 6, N, ""},              {53, 17, N, ""},
                              {70, 6, N, ""},        {76, 17, N, ""},             {93, 31, A, ""},
                              {124, 117, A, ""}});
}

// Only the filler at 30 differs from the standard: text here, numeric there.
TabelaCnab trailerArquivo()
{
    return {{1, 3, N, "banco"},  {4, 4, N, "=9999"},       {8, 1, N, "=9"}, {9, 9, A, ""},
            {18, 6, N, "lotes"}, {24, 6, N, "registros"}, {30, 6, A, ""},  {36, 205, A, ""}};
}

// Read from return files, so the record type and segment are named fields and not constants. The
// number stands one position earlier than in segment P: modality at 40, fifteen digits at 42. Only
// those fifteen go under nossoNumero, so the modality is not part of the number handed to
// nossoNumeroRetorno. The six digits at 24, written in P as beneficiario, are read here as conta.
TabelaCnab segmentoT()
{
    return {{1, 3, N, "banco"},          {4, 4, N, "lote"},            {8, 1, N, "tipo"},
            {9, 5, N, "registro"},       {14, 1, A, "segmento"},       {15, 1, A, ""},
            {16, 2, N, "movimento"},     {18, 5, N, "agencia"},        {23, 1, A, "agenciaDv"},
            {24, 6, N, "conta"},         {30, 3, N, ""},               {33, 3, N, ""},
            {36, 4, N, ""},              {40, 2, N, "modalidade"},     {42, 15, N, "nossoNumero"},
            {57, 1, A, ""},              {58, 1, N, "carteira"},       {59, 11, A, "documento"},
            {70, 4, A, ""},              {74, 8, D, "vencimento"},     {82, 15, V, "valor"},
            {97, 3, N, "bancoCobrador"}, {100, 5, N, "agenciaCobradora"}, {105, 1, A, ""},
            {106, 25, A, "usoEmpresa"},  {131, 2, N, "moeda"},         {133, 1, N, "sacadoTipo"},
            {134, 15, N, "sacadoInscricao"}, {149, 40, A, "sacadoNome"}, {189, 10, A, ""},
            {199, 15, V, "tarifa"},      {214, 10, A, "motivo"},       {224, 17, A, ""}};
}

}  // namespace layoutCaixa

LayoutCnab240 LayoutCaixa240()
{
    // What is not replaced below stays as FEBRABAN's: segments Q and U, the version codes and the
    // table of occurrences.
    LayoutCnab240 l = febraban240::febraban(QStringLiteral("104"), QStringLiteral("CAIXA ECONOMICA FEDERAL"));
    l.headerArquivo = layoutCaixa::headerArquivo();
    l.headerLote = layoutCaixa::headerLote();
    l.segmentoP = layoutCaixa::segmentoP();
    l.segmentoR = layoutCaixa::segmentoR();
    l.trailerLote = layoutCaixa::trailerLote();
    l.trailerArquivo = layoutCaixa::trailerArquivo();
    l.segmentoT = layoutCaixa::segmentoT();
    // Pads to six digits, so "1234" becomes "001234"; a longer code is not cut.
    l.convenio = [](const QString& codigo, const TgbTitulo&) { return codigo.trimmed().rightJustified(6, u'0'); };
    l.nossoNumero = [](const TgbTitulo& t) { return BancoCaixa::NossoNumero17(t); };
    // Called once with the first title and the file's values, before the headers, and then again
    // for each title. The headers therefore take their beneficiary code from the first title.
    l.dadosTitulo = [](const TgbTitulo& t, ValoresCnab& v) {
        const QString nn = BancoCaixa::NossoNumero17(t);
        // Splits the 17 digits for segment P: "14000000000000123" gives modality "14" and number
        // "000000000000123".
        v.texto(QStringLiteral("modalidade"), nn.left(2));
        v.texto(QStringLiteral("nossoNumero15"), nn.mid(2));
        v.texto(QStringLiteral("beneficiario"), t.CodCedenteBanco.trimmed());
        // The file header says whether the bank takes the file for its test.
        v.texto(QStringLiteral("situacaoArquivo"), v.texto(QStringLiteral("teste")) == QLatin1String("S")
                                                       ? QStringLiteral("REMESSA-TESTE")
                                                       : QStringLiteral("REMESSA-PRODUCAO"));
    };
    // The returned number has neither modality nor convênio in front, so only the zero filling is
    // dropped: "000000000000123" becomes "123". The second argument is not needed.
    l.nossoNumeroRetorno = [](const QString& nn, const QString&) { return SemZerosEsquerda(nn); };
    return l;
}

}  // namespace kv::finance_collection
