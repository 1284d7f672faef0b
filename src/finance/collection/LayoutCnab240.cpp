/*
 * Writes remittance files and reads return files in CNAB 240, driven by a LayoutCnab240 that holds
 * the record tables and the bank's own functions. The febraban240 functions build the standard
 * tables, and a bank's layout starts from febraban() and replaces what differs.
 * LayoutCnab240DoBanco picks the layout, which the caller passes to GerarRemessaCnab240 or
 * LerRetornoCnab240. Values travel by name in ValoresCnab objects, so a name in a table has to
 * match the name under which the code sets or reads it. Writer and reader share the tables, and a
 * remittance differs from a return by its codigoArquivo, "1" or "2".
 */
#include "finance/collection/LayoutCnab240.h"
#include "finance/collection/LayoutCnab240Tabelas.h"

#include "common/Formatting.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/CollectionBanks.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/TgbTitulo.h"
#include "finance/collection/TituloRetorno.h"

namespace kv::finance_collection {

namespace {
// The tables count positions from 1 and their last field ends at this length: the file header's
// last field starts at 212 and is 29 wide, which gives 240.
constexpr int kTamanho240 = 240;
}  // namespace

// The FEBRABAN CNAB 240 collection layout (version 08.4 of the standard):
// the tables of the banks that follow it as published, and the pieces the
// banks' own tables are written with.
namespace febraban240 {

using tiposCnab::A;
using tiposCnab::N;
using tiposCnab::V;
constexpr auto D = TipoCampoCnab::Data8;

// The control fields every record begins with.
TabelaCnab controle(const char* tipo)
{
    return {{1, 3, N, "banco"}, {4, 4, N, "lote"}, {8, 1, N, tipo}};
}

// Appends the fields of b after those of a. The first table is taken by value, so the caller's own
// stays unchanged. Overlaps and gaps are not checked here; the positions in the two parts have to
// fit each other.
TabelaCnab mais(TabelaCnab a, const TabelaCnab& b)
{
    a.insert(a.end(), b.begin(), b.end());
    return a;
}

// Does not use controle, because the file header has the constant lot 0000 and not the number of a
// lot.
TabelaCnab headerArquivo()
{
    return mais({{1, 3, N, "banco"}, {4, 4, N, "=0000"}, {8, 1, N, "=0"}}, {{9, 9, A, ""},           {18, 1, N, "tipoInscricao"}, {19, 14, N, "inscricao"},
                                 {33, 20, A, "convenio"}, {53, 5, N, "agencia"},       {58, 1, A, "agenciaDv"},
                                 {59, 12, N, "conta"},    {71, 1, A, "contaDv"},       {72, 1, A, ""},
                                 {73, 30, A, "empresa"},  {103, 30, A, "nomeBanco"},   {133, 10, A, ""},
                                 {143, 1, N, "codigoArquivo"}, {144, 8, D, "dataGeracao"}, {152, 6, N, "horaGeracao"},
                                 {158, 6, N, "sequencia"}, {164, 3, N, "versaoArquivo"}, {167, 5, N, ""},
                                 {172, 20, A, ""},        {192, 20, A, ""},            {212, 29, A, ""}});
}

// The registration number is one position wider than in the file header, so the fields from the
// convênio to the company name each stand one position further right than there.
TabelaCnab headerLote()
{
    return mais(controle("=1"),
                {{9, 1, A, "operacao"},     {10, 2, N, "=01"},          {12, 2, A, ""},
                 {14, 3, N, "versaoLote"},  {17, 1, A, ""},             {18, 1, N, "tipoInscricao"},
                 {19, 15, N, "inscricao"},  {34, 20, A, "convenio"},    {54, 5, N, "agencia"},
                 {59, 1, A, "agenciaDv"},   {60, 12, N, "conta"},       {72, 1, A, "contaDv"},
                 {73, 1, A, ""},            {74, 30, A, "empresa"},     {104, 40, A, "mensagem1"},
                 {144, 40, A, "mensagem2"}, {184, 8, N, "sequencia"},   {192, 8, D, "dataGeracao"},
                 {200, 8, D, "dataCredito"}, {208, 33, A, ""}});
}

// Gives the first 17 positions shared by the written detail segments. The segment is passed as a
// constant with its "=", as in "=P"; without it the letter would be taken for the name of a value.
TabelaCnab detalhe(const char* segmento)
{
    return mais(controle("=3"), {{9, 5, N, "registro"}, {14, 1, A, segmento}, {15, 1, A, ""}, {16, 2, N, "movimento"}});
}

// The carteira code at 58 is the constant 1; a bank that needs another code brings its own table,
// as bank 001 does with codigoCarteira.
TabelaCnab segmentoP()
{
    return mais(detalhe("=P"),
                {{18, 5, N, "agencia"},       {23, 1, A, "agenciaDv"},     {24, 12, N, "conta"},
                 {36, 1, A, "contaDv"},       {37, 1, A, ""},              {38, 20, A, "nossoNumero"},
                 {58, 1, N, "=1"},            {59, 1, N, "=1"},            {60, 1, A, "=1"},
                 {61, 1, N, "emissao"},       {62, 1, A, "distribuicao"},  {63, 15, A, "documento"},
                 {78, 8, D, "vencimento"},    {86, 15, V, "valor"},        {101, 5, N, ""},
                 {106, 1, A, ""},             {107, 2, N, "especie"},      {109, 1, A, "aceite"},
                 {110, 8, D, "emissaoData"},  {118, 1, N, "codJuros"},     {119, 8, D, "dataJuros"},
                 {127, 15, V, "juros"},       {142, 1, N, "codDesconto"},  {143, 8, D, "dataDesconto"},
                 {151, 15, V, "desconto"},    {166, 15, V, "iof"},         {181, 15, V, "abatimento"},
                 {196, 25, A, "usoEmpresa"},  {221, 1, N, "codProtesto"},  {222, 2, N, "prazoProtesto"},
                 {224, 1, N, "codBaixa"},     {225, 3, N, "prazoBaixa"},   {228, 2, N, "=09"},
                 {230, 10, N, ""},            {240, 1, A, ""}});
}

// The postal code is split into two values, five digits at 129 and three at 134: 12345678 goes out
// as 12345 and 678.
TabelaCnab segmentoQ()
{
    return mais(detalhe("=Q"),
                {{18, 1, N, "sacadoTipo"},      {19, 15, N, "sacadoInscricao"}, {34, 40, A, "sacadoNome"},
                 {74, 40, A, "sacadoEndereco"}, {114, 15, A, "sacadoBairro"},   {129, 5, N, "sacadoCep"},
                 {134, 3, N, "sacadoCepSufixo"}, {137, 15, A, "sacadoCidade"},  {152, 2, A, "sacadoUf"},
                 {154, 1, N, ""},               {155, 15, N, ""},               {170, 40, A, ""},
                 {210, 3, N, ""},               {213, 20, A, ""},               {233, 8, A, ""}});
}

// Written only for titles with a fine or with instructions. The two groups of code, date and value
// from 18 to 65 are fillers; the group at 66 carries the fine.
TabelaCnab segmentoR()
{
    return mais(detalhe("=R"),
                {{18, 1, N, ""},           {19, 8, N, ""},           {27, 15, N, ""},
                 {42, 1, N, ""},           {43, 8, N, ""},           {51, 15, N, ""},
                 {66, 1, N, "codMulta"},   {67, 8, D, "dataMulta"},  {75, 15, V, "multa"},
                 {90, 10, A, ""},          {100, 40, A, "mensagem3"}, {140, 40, A, "mensagem4"},
                 {180, 20, A, ""},         {200, 8, N, ""},          {208, 3, N, ""},
                 {211, 5, N, ""},          {216, 1, A, ""},          {217, 12, N, ""},
                 {229, 1, A, ""},          {230, 1, A, ""},          {231, 1, N, ""},
                 {232, 9, A, ""}});
}

// Only the totals up to 46 are filled from values; the further counts and sums are left as
// fillers.
TabelaCnab trailerLote()
{
    return mais(controle("=5"), {{9, 9, A, ""},           {18, 6, N, "registrosLote"}, {24, 6, N, "quantidade"},
                                 {30, 17, V, "total"},    {47, 6, N, ""},              {53, 17, N, ""},
                                 {70, 6, N, ""},          {76, 17, N, ""},             {93, 6, N, ""},
                                 {99, 17, N, ""},         {116, 8, A, ""},             {124, 117, A, ""}});
}

// The lot is the constant 9999, the counterpart of the file header's 0000.
TabelaCnab trailerArquivo()
{
    return {{1, 3, N, "banco"}, {4, 4, N, "=9999"}, {8, 1, N, "=9"},   {9, 9, A, ""},
            {18, 6, N, "lotes"}, {24, 6, N, "registros"}, {30, 6, N, ""}, {36, 205, A, ""}};
}

// A table for reading: type and segment are named fields, since LerRetornoCnab240 has already
// chosen the line by them.
TabelaCnab segmentoT()
{
    return {{1, 3, N, "banco"},          {4, 4, N, "lote"},             {8, 1, N, "tipo"},
            {9, 5, N, "registro"},       {14, 1, A, "segmento"},        {15, 1, A, ""},
            {16, 2, N, "movimento"},     {18, 5, N, "agencia"},         {23, 1, A, "agenciaDv"},
            {24, 12, N, "conta"},        {36, 1, A, "contaDv"},         {37, 1, A, ""},
            {38, 20, A, "nossoNumero"},  {58, 1, N, "carteira"},        {59, 15, A, "documento"},
            {74, 8, D, "vencimento"},    {82, 15, V, "valor"},          {97, 3, N, "bancoCobrador"},
            {100, 5, N, "agenciaCobradora"}, {105, 1, A, ""},           {106, 25, A, "usoEmpresa"},
            {131, 2, N, "moeda"},        {133, 1, N, "sacadoTipo"},     {134, 15, N, "sacadoInscricao"},
            {149, 40, A, "sacadoNome"},  {189, 10, A, "contrato"},      {199, 15, V, "tarifa"},
            {214, 10, A, "motivo"},      {224, 17, A, ""}};
}

// Shares names such as movimento, lote and registro with segment T, which matters when
// LerRetornoCnab240 joins the two sets of values.
TabelaCnab segmentoU()
{
    return {{1, 3, N, "banco"},         {4, 4, N, "lote"},            {8, 1, N, "tipo"},
            {9, 5, N, "registro"},      {14, 1, A, "segmento"},       {15, 1, A, ""},
            {16, 2, N, "movimento"},    {18, 15, V, "acrescimos"},    {33, 15, V, "desconto"},
            {48, 15, V, "abatimento"},  {63, 15, V, "iof"},           {78, 15, V, "pago"},
            {93, 15, V, "liquido"},     {108, 15, V, "outrasDespesas"}, {123, 15, V, "outrosCreditos"},
            {138, 8, D, "dataOcorrencia"}, {146, 8, D, "dataCredito"}, {154, 4, A, ""},
            {158, 8, A, ""},            {166, 15, A, ""},             {181, 30, A, ""},
            {211, 3, A, ""},            {214, 20, A, ""},             {234, 7, A, ""}};
}

// Fills in the tables but not convenio, nossoNumero or nossoNumeroRetorno. The bank has to set
// these three, because they are called without a test; dadosTitulo may stay unset.
LayoutCnab240 febraban(const QString& banco, const QString& nome)
{
    LayoutCnab240 l;
    l.banco = banco;
    l.nomeBanco = nome;
    l.versaoArquivo = QStringLiteral("084");
    l.versaoLote = QStringLiteral("042");
    l.headerArquivo = headerArquivo();
    l.headerLote = headerLote();
    l.segmentoP = segmentoP();
    l.segmentoQ = segmentoQ();
    l.segmentoR = segmentoR();
    l.trailerLote = trailerLote();
    l.trailerArquivo = trailerArquivo();
    l.segmentoT = segmentoT();
    l.segmentoU = segmentoU();
    // Keeps a pointer to the table, not a copy, so a bank with its own occurrences can point
    // elsewhere.
    l.ocorrencias = &OcorrenciasCnab240();
    return l;
}

}  // namespace febraban240

namespace {

// Gives the two-digit code for segment P. A kind without a case of its own goes out as 99, like
// edOutros, and raises no error.
QString especie(TEspecieDocumento e)
{
    switch (e) {
    case TEspecieDocumento::edDuplicataMercantil:
        return QStringLiteral("02");
    case TEspecieDocumento::edDuplicataServico:
        return QStringLiteral("04");
    case TEspecieDocumento::edRecibo:
        return QStringLiteral("17");
    case TEspecieDocumento::edNotaPromissoria:
        return QStringLiteral("12");
    case TEspecieDocumento::edOutros:
        break;
    }
    return QStringLiteral("99");
}

// Puts the document number in front of the error so the user can find the title. Both arguments go
// into one arg call, so a "%1" inside the error text is not replaced in turn.
QString refusal(const TgbTitulo& t, const std::exception& e)
{
    return QStringLiteral("Título %1: %2").arg(t.NumeroDocumento.trimmed(), QString::fromUtf8(e.what()));
}

}  // namespace

// All three layouts are built on the first call, whichever bank is asked for, and live until the
// program ends, so the reference may be kept. The bank is its number without leading zeros: 33 for
// "033". Another number is a programming error, hence logic_error.
const LayoutCnab240& LayoutCnab240DoBanco(int banco)
{
    static const LayoutCnab240 b001 = LayoutBancoDoBrasil240(), b033 = LayoutSantander240(), b104 = LayoutCaixa240();
    switch (banco) {
    case 1:
        return b001;
    case 33:
        return b033;
    case 104:
        return b104;
    default:
        throw std::logic_error("no CNAB 240 layout for this bank");
    }
}

// Returns the lines in file order: file header, lot header, P, Q and perhaps R for each title, lot
// trailer, file trailer. One title that cannot be written stops the whole file with an exception,
// and no partial list is returned.
QStringList GerarRemessaCnab240(const LayoutCnab240& l, const TgbCobranca& cobranca)
{
    // Has to come before first(), which needs a non-empty list.
    if (cobranca.Titulos.isEmpty())
        throw std::runtime_error("Não há títulos para gerar o arquivo de remessa.");
    const TgbTitulo& primeiro = cobranca.Titulos.first();
    ValoresCnab arquivo = ValoresArquivo(cobranca);
    // The code set for the whole collection wins; a blank one falls back to the first title's
    // code.
    const QString codigo =
        cobranca.CodCedenteBanco.trimmed().isEmpty() ? primeiro.CodCedenteBanco : cobranca.CodCedenteBanco;
    arquivo.texto(QStringLiteral("banco"), l.banco);
    arquivo.texto(QStringLiteral("convenio"), l.convenio(codigo, primeiro));
    arquivo.texto(QStringLiteral("nomeBanco"), l.nomeBanco);
    arquivo.texto(QStringLiteral("codigoArquivo"), QStringLiteral("1"));
    arquivo.texto(QStringLiteral("versaoArquivo"), l.versaoArquivo);
    arquivo.texto(QStringLiteral("versaoLote"), l.versaoLote);
    arquivo.texto(QStringLiteral("lote"), QStringLiteral("1"));
    arquivo.texto(QStringLiteral("operacao"), QStringLiteral("R"));

    QStringList linhas;
    try {
        // Runs before the headers are written because they may hold fields that only this function
        // sets, such as the beneficiary code of bank 104.
        if (l.dadosTitulo)
            l.dadosTitulo(primeiro, arquivo);
        linhas << EscreverRegistro(l.headerArquivo, kTamanho240, arquivo);
        linhas << EscreverRegistro(l.headerLote, kTamanho240, arquivo);
    } catch (const CampoNaoCabe& e) {
        throw CampoNaoCabe(e.campo(), QStringLiteral("Cabeçalho do arquivo: ") + QString::fromUtf8(e.what()));
    }
    // Numbers the detail records through the whole lot and does not restart with each title. The
    // trailer counts are derived from it.
    int registro = 0;
    Decimal total;
    for (const TgbTitulo& t : cobranca.Titulos) {
        // A fresh set for each title, so nothing carries over from the one before.
        ValoresCnab v = ValoresTitulo(t);
        v.texto(QStringLiteral("banco"), l.banco);
        v.texto(QStringLiteral("lote"), QStringLiteral("1"));
        v.texto(QStringLiteral("especie"), especie(t.EspecieDocumento));
        try {
            ConferirDocumentos(t);
            v.texto(QStringLiteral("nossoNumero"), l.nossoNumero(t));
            // Comes after the general values, so the bank has the last word on them.
            if (l.dadosTitulo)
                l.dadosTitulo(t, v);
            // A title takes two records, or three when there is a fine above zero or any
            // instruction.
            const bool comR = t.ValorMulta.sign() > 0 || !t.Instrucoes.isEmpty();
            v.numero(QStringLiteral("registro"), ++registro);
            const QString p = EscreverRegistro(l.segmentoP, kTamanho240, v);
            v.numero(QStringLiteral("registro"), ++registro);
            const QString q = EscreverRegistro(l.segmentoQ, kTamanho240, v);
            linhas << p << q;
            if (comR) {
                v.numero(QStringLiteral("registro"), ++registro);
                linhas << EscreverRegistro(l.segmentoR, kTamanho240, v);
            }
        } catch (const CampoNaoCabe& e) {
            // Keeps the field of the original error and adds the title's number.
            throw CampoNaoCabe(e.campo(), refusal(t, e));
        } catch (const CodigoBarrasInvalido& e) {
            // Turned into CampoNaoCabe so the caller meets one kind of refusal; the field is empty
            // because no record field is at fault.
            throw CampoNaoCabe(QString(), QStringLiteral("Título %1: %2").arg(t.NumeroDocumento.trimmed(), e.mensagem()));
        }
        total += t.ValorDocumento;
    }
    // Copied from the file's values, so the trailers keep the bank and lot of the headers.
    ValoresCnab fim = arquivo;
    // The lot adds its own header and trailer, and the file two more. With two titles, only the
    // first with an R, registro ends at 5: the lot has 7 records and the file 9, while quantidade
    // counts titles and is 2.
    fim.numero(QStringLiteral("registrosLote"), registro + 2);
    fim.numero(QStringLiteral("quantidade"), cobranca.Titulos.size());
    fim.valor(QStringLiteral("total"), total);
    fim.numero(QStringLiteral("lotes"), 1);
    fim.numero(QStringLiteral("registros"), registro + 4);
    linhas << EscreverRegistro(l.trailerLote, kTamanho240, fim);
    linhas << EscreverRegistro(l.trailerArquivo, kTamanho240, fim);
    return linhas;
}

// Fills lido from the header and then adds one title for each T and U pair. Titles are appended as
// they are read, so when a later line throws, the earlier ones are already in lido.
void LerRetornoCnab240(const LayoutCnab240& l, const QStringList& linhas, RetornoLido& lido)
{
    // Comes first because the code below reads fixed positions of each line with at().
    ConferirTamanhoLinhas(linhas, kTamanho240, l.banco);
    // A bank whose return header differs from its remittance header gives a table of its own;
    // otherwise the same table serves both.
    const ValoresCnab h = LerRegistro(l.headerArquivoRetorno.empty() ? l.headerArquivo : l.headerArquivoRetorno,
                                      kTamanho240, linhas.first(), 1);
    // at() counts from 0, so at(7) is position 8, the record type.
    if (h.texto(QStringLiteral("banco")) != l.banco || linhas.first().at(7) != u'0')
        throw LinhaInvalida(1, QStringLiteral("não é o cabeçalho de um arquivo do banco %1.").arg(l.banco));
    // A remittance carries "1" here and is refused.
    if (h.texto(QStringLiteral("codigoArquivo")) != QLatin1String("2"))
        throw LinhaInvalida(1, QStringLiteral("o arquivo não é um retorno (código %1).")
                                   .arg(h.texto(QStringLiteral("codigoArquivo"))));
    lido.DataArquivo = h.data(QStringLiteral("dataGeracao"));
    lido.Banco = l.banco;
    // Headers without the account (the transmission-code layout): the first T names it.
    lido.Agencia = SemZerosEsquerda(h.texto(QStringLiteral("agencia")));
    // A bank that names the beneficiary by its code at the bank (no account
    // in the header) gives that code; the account look-up takes either.
    lido.Conta = SemZerosEsquerda(h.tem(QStringLiteral("beneficiario")) ? h.texto(QStringLiteral("beneficiario"))
                                                                          : h.texto(QStringLiteral("conta")));
    // Clears both together, so that an account from the header is not paired with an agency from a
    // title. The empty agency then lets the loop take both from a segment T.
    if (lido.Agencia.isEmpty() || lido.Agencia == QLatin1String("0"))
        lido.Agencia = lido.Conta = QString();
    const QString convenio = h.texto(QStringLiteral("convenio"));

    for (int i = 1; i < linhas.size(); ++i) {
        const QString& linha = linhas[i];
        // Skips lot headers, trailers and other segments.
        if (linha.at(7) != u'3' || linha.at(13) != u'T')
            continue;
        ValoresCnab t = LerRegistro(l.segmentoT, kTamanho240, linha, i + 1);
        // The U must be the very next line. The size is tested first, so a T at the end of the
        // file gives this error and no access past the list.
        if (i + 1 >= linhas.size() || linhas[i + 1].at(7) != u'3' || linhas[i + 1].at(13) != u'U')
            throw LinhaInvalida(i + 1, QStringLiteral("o segmento T não é seguido de seu segmento U."));
        ValoresCnab u = LerRegistro(l.segmentoU, kTamanho240, linhas[i + 1], i + 2);
        // Set before the join, so that t also holds the additions under the name juros.
        u.valor(QStringLiteral("juros"), u.valor(QStringLiteral("acrescimos")));
        // Both segments have a movimento; taking it before the join ensures that it is the one
        // from T.
        const QString movimento = t.texto(QStringLiteral("movimento"));
        t.juntar(u);
        TituloRetorno r = TituloRetornado(t, l.banco, i + 1);
        if (lido.Agencia.isEmpty()) {
            lido.Agencia = r.Agencia;
            lido.Conta = r.Conta;
        }
        r.NossoNumero = l.nossoNumeroRetorno(t.texto(QStringLiteral("nossoNumero")), convenio);
        const QString doc = t.texto(QStringLiteral("sacadoInscricao"));
        // The field has 15 digits with zeros in front. Type 1 is a CPF and keeps the last 11, so
        // "000012345678901" gives "12345678901"; another type keeps 14, the length of a CNPJ.
        r.SacadoNumeroCPFCGC =
            t.texto(QStringLiteral("sacadoTipo")) == QLatin1String("1") ? doc.right(11) : doc.right(14);
        r.DataProcessamento = lido.DataArquivo;
        // Comes last, once the title's other fields are in place.
        AplicarOcorrencia(*l.ocorrencias, l.banco, movimento, r);
        lido.Titulos << r;
        // Steps over the U just read: with T at index 2 and U at 3, the loop goes on at 4.
        ++i;
    }
}

}  // namespace kv::finance_collection
