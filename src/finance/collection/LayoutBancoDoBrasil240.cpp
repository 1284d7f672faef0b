#include "finance/collection/LayoutCnab240Tabelas.h"

#include "finance/collection/BankModule.h"
#include "finance/collection/CollectionBanks.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/TgbTitulo.h"

// Bank 001, from the bank's "Leiaute de Arquivo Retorno/Remessa CNAB 240
// Cobrança" (version of the layout 08.4 of the FEBRABAN standard with the
// bank's particulars). The file and lot headers are the bank's own (the
// convênio field split into convênio, collection code, carteira and its
// variation; the tail of the file header digits); segment P differs from
// the standard only in the carteira code; Q, R, T, U and the trailers are
// the standard's, which the bank publishes unchanged.
namespace kv::finance_collection {

namespace layoutBancoDoBrasil {

using tiposCnab::A;
using tiposCnab::N;
using tiposCnab::V;
constexpr auto D = TipoCampoCnab::Data8;

TabelaCnab headerArquivo()
{
    return {{1, 3, N, "banco"},          {4, 4, N, "=0000"},          {8, 1, N, "=0"},
            {9, 9, A, ""},               {18, 1, N, "tipoInscricao"}, {19, 14, N, "inscricao"},
            {33, 9, N, "convenio"},      {42, 4, N, "=0014"},         {46, 2, N, "carteira2"},
            {48, 3, N, "variacao"},      {51, 2, A, ""},              {53, 5, N, "agencia"},
            {58, 1, A, "agenciaDv"},     {59, 12, N, "conta"},        {71, 1, A, "contaDv"},
            {72, 1, A, ""},              {73, 30, A, "empresa"},      {103, 30, A, "nomeBanco"},
            {133, 10, A, ""},            {143, 1, N, "codigoArquivo"}, {144, 8, D, "dataGeracao"},
            {152, 6, N, "horaGeracao"},  {158, 6, N, "sequencia"},    {164, 3, N, "versaoArquivo"},
            {167, 5, N, ""},             {172, 20, A, ""},            {192, 20, A, ""},
            {212, 11, A, ""},            {223, 3, A, ""},             {226, 3, N, ""},
            {229, 2, N, ""},             {231, 10, N, ""}};
}

TabelaCnab headerLote()
{
    return {{1, 3, N, "banco"},        {4, 4, N, "lote"},           {8, 1, N, "=1"},
            {9, 1, A, "operacao"},     {10, 2, N, "=01"},           {12, 2, A, ""},
            {14, 3, N, "versaoLote"},  {17, 1, A, ""},              {18, 1, N, "tipoInscricao"},
            {19, 15, N, "inscricao"},  {34, 9, N, "convenio"},      {43, 4, N, "=0014"},
            {47, 2, N, "carteira2"},   {49, 3, N, "variacao"},      {52, 2, A, ""},
            {54, 5, N, "agencia"},     {59, 1, A, "agenciaDv"},     {60, 12, N, "conta"},
            {72, 1, A, "contaDv"},     {73, 1, A, ""},              {74, 30, A, "empresa"},
            {104, 40, A, "mensagem1"}, {144, 40, A, "mensagem2"},   {184, 8, N, "sequencia"},
            {192, 8, D, "dataGeracao"}, {200, 8, D, "dataCredito"}, {208, 33, A, ""}};
}

TabelaCnab segmentoP()
{
    return febraban240::mais(
        febraban240::detalhe("=P"),
        {{18, 5, N, "agencia"},       {23, 1, A, "agenciaDv"},     {24, 12, N, "conta"},
         {36, 1, A, "contaDv"},       {37, 1, A, ""},              {38, 20, A, "nossoNumero"},
         {58, 1, N, "codigoCarteira"}, {59, 1, N, "=1"},           {60, 1, A, "=1"},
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

// The carteira typed for the account: its first two digits, and the
// variation in the digits after them (none: 000).
void carteiraEVariacao(const TgbTitulo& t, QString& carteira, QString& variacao)
{
    QString d;
    for (QChar c : t.Carteira)
        if (c.isDigit())
            d += c;
    carteira = d.left(2).rightJustified(2, u'0');
    variacao = d.mid(2).rightJustified(3, u'0');
}

}  // namespace layoutBancoDoBrasil

LayoutCnab240 LayoutBancoDoBrasil240()
{
    namespace bb = layoutBancoDoBrasil;
    LayoutCnab240 l = febraban240::febraban(QStringLiteral("001"), QStringLiteral("BANCO DO BRASIL S.A."));
    l.headerArquivo = bb::headerArquivo();
    l.headerLote = bb::headerLote();
    l.segmentoP = bb::segmentoP();
    l.convenio = [](const QString& codigo, const TgbTitulo&) { return codigo.trimmed().rightJustified(9, u'0'); };
    l.dadosTitulo = [](const TgbTitulo& t, ValoresCnab& v) {
        QString carteira, variacao;
        bb::carteiraEVariacao(t, carteira, variacao);
        v.texto(QStringLiteral("carteira2"), carteira);
        v.texto(QStringLiteral("variacao"), variacao);
        // 7: carteira 17 in the simple modality; 1: carteiras 11 and 12.
        v.texto(QStringLiteral("codigoCarteira"), carteira == QLatin1String("17") ? QStringLiteral("7")
                                                                                  : QStringLiteral("1"));
    };
    l.nossoNumero = [](const TgbTitulo& t) {
        const QString nn = BancoDoBrasil::NossoNumeroCompleto(t);
        return nn.size() == 17 ? nn : nn + BankModules::exigir(QStringLiteral("001")).CalcularDigitoNossoNumero(t);
    };
    // The number as the bank returns it, left-aligned or right-aligned and
    // zero-filled: the filling dropped first, then the convênio in front.
    l.nossoNumeroRetorno = [](const QString& nn, const QString& convenio) {
        QString n = SemZerosEsquerda(nn);
        const QString conv = SemZerosEsquerda(convenio.left(9));
        if (n.size() == 12 && (conv.size() == 4 || conv.size() == 6))  // the number and its digit
            n.chop(1);
        if (conv != QLatin1String("0") && n.size() > conv.size() && n.startsWith(conv))
            n = n.mid(conv.size());
        return SemZerosEsquerda(n);
    };
    return l;
}

}  // namespace kv::finance_collection
