#include "finance/collection/LayoutCnab240Tabelas.h"

#include "finance/collection/BankModule.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/TgbTitulo.h"

// Bank 033, from the bank's "Layout de Arquivos – Padrão FEBRABAN 240
// posições – Cobrança" (file layout 040, lot layout 030). The headers carry
// the transmission code in place of convênio and account; segment P the
// agency and account in the bank's widths, the collection account and the
// 13-digit nosso número; the return's segment T its own positions. Segment
// U is the standard's, as the manual gives it. The bank's numeric fields it
// reserves for itself (segment P 225 and 230-239, the lot trailer's 24-46,
// 53-69 and 70-115) are zeros, never blanks.
namespace kv::finance_collection {

namespace layoutSantander {

using tiposCnab::A;
using tiposCnab::N;
using tiposCnab::V;
constexpr auto D = TipoCampoCnab::Data8;

TabelaCnab headerArquivo()
{
    return {{1, 3, N, "banco"},           {4, 4, N, "=0000"},          {8, 1, N, "=0"},
            {9, 8, A, ""},                {17, 1, N, "tipoInscricao"}, {18, 15, N, "inscricao"},
            {33, 15, N, "convenio"},      {48, 25, A, ""},             {73, 30, A, "empresa"},
            {103, 30, A, "nomeBanco"},    {133, 10, A, ""},            {143, 1, N, "codigoArquivo"},
            {144, 8, D, "dataGeracao"},   {152, 6, A, ""},             {158, 6, N, "sequencia"},
            {164, 3, N, "versaoArquivo"}, {167, 74, A, ""}};
}

// The return's header names the account in its own way (the records'
// segment T name it too): only what identifies the file is read.
TabelaCnab headerArquivoRetorno()
{
    return {{1, 3, N, "banco"},           {4, 4, A, ""},                {8, 1, N, "tipo"},
            {9, 134, A, ""},              {143, 1, N, "codigoArquivo"}, {144, 8, D, "dataGeracao"},
            {152, 6, A, ""},              {158, 6, N, "sequencia"},     {164, 77, A, ""}};
}

TabelaCnab headerLote()
{
    return {{1, 3, N, "banco"},        {4, 4, N, "lote"},          {8, 1, N, "=1"},
            {9, 1, A, "operacao"},     {10, 2, N, "=01"},          {12, 2, A, ""},
            {14, 3, N, "versaoLote"},  {17, 1, A, ""},             {18, 1, N, "tipoInscricao"},
            {19, 15, N, "inscricao"},  {34, 20, A, ""},            {54, 15, N, "convenio"},
            {69, 5, A, ""},            {74, 30, A, "empresa"},     {104, 40, A, "mensagem1"},
            {144, 40, A, "mensagem2"}, {184, 8, N, "sequencia"},   {192, 8, D, "dataGeracao"},
            {200, 41, A, ""}};
}

TabelaCnab segmentoP()
{
    return febraban240::mais(
        febraban240::detalhe("=P"),
        {{18, 4, N, "agencia4"},      {22, 1, N, "agenciaDv1"},    {23, 9, N, "conta9"},
         {32, 1, N, "contaDv1"},      {33, 9, N, "conta9"},        {42, 1, N, "contaDv1"},
         {43, 2, A, ""},              {45, 13, N, "nossoNumero"},  {58, 1, N, "=1"},
         {59, 1, N, "=1"},            {60, 1, N, "=1"},            {61, 1, A, ""},
         {62, 1, A, ""},              {63, 15, A, "documento"},    {78, 8, D, "vencimento"},
         {86, 15, V, "valor"},        {101, 4, N, ""},             {105, 1, N, ""},
         {106, 1, A, ""},             {107, 2, N, "especie"},      {109, 1, A, "aceite"},
         {110, 8, D, "emissaoData"},  {118, 1, N, "codJuros"},     {119, 8, D, "dataJuros"},
         {127, 15, V, "juros"},       {142, 1, N, "codDesconto"},  {143, 8, D, "dataDesconto"},
         {151, 15, V, "desconto"},    {166, 15, V, "iof"},         {181, 15, V, "abatimento"},
         {196, 25, A, "usoEmpresa"},  {221, 1, N, "codProtesto"},  {222, 2, N, "prazoProtesto"},
         {224, 1, N, "codBaixa"},     {225, 1, N, ""},             {226, 2, N, "prazoBaixa"},
         {228, 2, N, "=09"},          {230, 10, N, ""},            {240, 1, A, ""}});
}

TabelaCnab segmentoQ()
{
    return febraban240::mais(
        febraban240::detalhe("=Q"),
        {{18, 1, N, "sacadoTipo"},       {19, 15, N, "sacadoInscricao"}, {34, 40, A, "sacadoNome"},
         {74, 40, A, "sacadoEndereco"},  {114, 15, A, "sacadoBairro"},   {129, 5, N, "sacadoCep"},
         {134, 3, N, "sacadoCepSufixo"}, {137, 15, A, "sacadoCidade"},   {152, 2, A, "sacadoUf"},
         {154, 1, N, ""},                {155, 15, N, ""},               {170, 40, A, ""},
         {210, 3, N, ""},                {213, 3, N, ""},                {216, 3, N, ""},
         {219, 3, N, ""},                {222, 19, A, ""}});
}

TabelaCnab segmentoR()
{
    return febraban240::mais(
        febraban240::detalhe("=R"),
        {{18, 1, N, ""},         {19, 8, N, ""},            {27, 15, N, ""},
         {42, 24, A, ""},        {66, 1, N, "codMulta"},    {67, 8, D, "dataMulta"},
         {75, 15, V, "multa"},   {90, 10, A, ""},           {100, 40, A, "mensagem3"},
         {140, 40, A, "mensagem4"}, {180, 61, A, ""}});
}

TabelaCnab trailerLote()
{
    return febraban240::mais(febraban240::controle("=5"),
                             {{9, 9, A, ""},
                              {18, 6, N, "registrosLote"},
                              {24, 23, N, ""},
                              {47, 6, A, ""},
                              {53, 17, N, ""},
                              {70, 46, N, ""},
                              {116, 125, A, ""}});
}

TabelaCnab trailerArquivo()
{
    return {{1, 3, N, "banco"},  {4, 4, N, "=9999"},       {8, 1, N, "=9"}, {9, 9, A, ""},
            {18, 6, N, "lotes"}, {24, 6, N, "registros"}, {30, 211, A, ""}};
}

TabelaCnab segmentoT()
{
    return {{1, 3, N, "banco"},          {4, 4, N, "lote"},             {8, 1, N, "tipo"},
            {9, 5, N, "registro"},       {14, 1, A, "segmento"},        {15, 1, A, ""},
            {16, 2, N, "movimento"},     {18, 4, N, "agencia"},         {22, 1, A, "agenciaDv"},
            {23, 9, N, "conta"},         {32, 1, A, "contaDv"},         {33, 8, A, ""},
            {41, 13, N, "nossoNumero"},  {54, 1, N, "carteira"},        {55, 15, A, "documento"},
            {70, 8, D, "vencimento"},    {78, 15, V, "valor"},          {93, 3, N, "bancoCobrador"},
            {96, 4, N, "agenciaCobradora"}, {100, 1, A, ""},            {101, 25, A, "usoEmpresa"},
            {126, 2, N, "moeda"},        {128, 1, N, "sacadoTipo"},     {129, 15, N, "sacadoInscricao"},
            {144, 40, A, "sacadoNome"},  {184, 10, A, ""},              {194, 15, V, "tarifa"},
            {209, 10, A, "motivo"},      {219, 22, A, ""}};
}

// Only the digits of a registry field.
QString digitosConta(const QString& texto)
{
    QString d;
    for (QChar c : texto)
        if (c.isDigit())
            d += c;
    return d;
}

}  // namespace layoutSantander

LayoutCnab240 LayoutSantander240()
{
    namespace st = layoutSantander;
    LayoutCnab240 l = febraban240::febraban(QStringLiteral("033"), QStringLiteral("BANCO SANTANDER"));
    l.versaoArquivo = QStringLiteral("040");
    l.versaoLote = QStringLiteral("030");
    l.headerArquivo = st::headerArquivo();
    l.headerArquivoRetorno = st::headerArquivoRetorno();
    l.headerLote = st::headerLote();
    l.segmentoP = st::segmentoP();
    l.segmentoQ = st::segmentoQ();
    l.segmentoR = st::segmentoR();
    l.trailerLote = st::trailerLote();
    l.trailerArquivo = st::trailerArquivo();
    l.segmentoT = st::segmentoT();
    l.convenio = [](const QString& codigo, const TgbTitulo&) { return codigo.trimmed(); };
    l.nossoNumero = [](const TgbTitulo& t) {
        TgbTitulo doze = t;  // the number in its 12 digits, then its digit
        doze.NossoNumero = t.NossoNumero.trimmed().rightJustified(12, u'0');
        return doze.NossoNumero + BankModules::exigir(QStringLiteral("033")).CalcularDigitoNossoNumero(doze);
    };
    l.dadosTitulo = [](const TgbTitulo& t, ValoresCnab& v) {
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        v.texto(QStringLiteral("agencia4"), c.CodigoAgencia.trimmed());
        // The bank's agencies have no digit of their own: zero when none is kept.
        const QString dvAgencia = st::digitosConta(c.DigitoAgencia);
        v.texto(QStringLiteral("agenciaDv1"), dvAgencia.isEmpty() ? QStringLiteral("0") : dvAgencia);
        v.texto(QStringLiteral("conta9"), c.NumeroConta.trimmed());
        v.texto(QStringLiteral("contaDv1"), c.DigitoConta.trimmed());
        v.texto(QStringLiteral("prazoBaixa"), QStringLiteral("0"));
    };
    l.nossoNumeroRetorno = [](const QString& nn, const QString&) {
        QString n = nn.trimmed();
        if (n.size() == 13)
            n.chop(1);
        return SemZerosEsquerda(n);
    };
    return l;
}

}  // namespace kv::finance_collection
