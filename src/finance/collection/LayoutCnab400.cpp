/*
 * Writes the 400-character remittance and reads the return for banks 237 and 341. A layout is
 * mostly data: tables of fields given as position, width, type and a literal after "=", the name
 * of a value, or an empty name. GerarRemessaCnab400 gathers a title's common values, lets the
 * layout's dadosTitulo add the bank's own under the names its tables use, and then has the records
 * written from that one set. LerRetornoCnab400 goes the other way, from named fields to
 * TituloRetorno. Both functions are shared by the two banks, so a difference between them belongs
 * in bradesco() or itau().
 */
#include "finance/collection/LayoutCnab400.h"

#include "common/Formatting.h"
#include "finance/collection/BankModule.h"
#include "finance/collection/CollectionBanks.h"
#include "finance/collection/DadosRemessa.h"
#include "finance/collection/TgbTitulo.h"
#include "finance/collection/TituloRetorno.h"

namespace kv::finance_collection {

namespace {

constexpr int kTamanho400 = 400;
using tiposCnab::A;
using tiposCnab::N;
using tiposCnab::V;
constexpr auto X = TipoCampoCnab::Taxa;
constexpr auto D6 = TipoCampoCnab::Data6;
// The fine's date in bank 341's complement record is the one field here with an eight-digit date;
// the other date fields use D6.
constexpr auto D8 = TipoCampoCnab::Data8;

// Both banks end the file with this record. Its three fields fill the line: 1 + 393 + 6 = 400.
TabelaCnab trailer()
{
    return {{1, 1, N, "=9"}, {2, 393, A, ""}, {395, 6, N, "seq"}};
}

// Exactly "1" in codProtesto selects the first code; any other text, an empty one included,
// selects the second. The value has to be in v before this is called.
QString protestoOuNao(const ValoresCnab& v, const char* protestar, const char* naoProtestar)
{
    return v.texto(QStringLiteral("codProtesto")) == QLatin1String("1") ? QString::fromLatin1(protestar)
                                                                        : QString::fromLatin1(naoProtestar);
}

// Widens the one-digit registration type to the two digits these layouts use: "2" becomes "02",
// and anything else, not just "1", becomes "01".
QString tipo400(const QString& tipo240)
{
    return tipo240 == QLatin1String("2") ? QStringLiteral("02") : QStringLiteral("01");
}

// Bank 237, from the bank's "Cobrança Bradesco – Layout de Arquivo CNAB 400
// posições" (remittance records 0, 1, 2 and 9; return records 0 and 1).
LayoutCnab400 bradesco()
{
    LayoutCnab400 l;
    l.banco = QStringLiteral("237");
    // In all these tables the fields follow one another without gaps, so a start is the previous
    // start plus its width: here 111 + 7 = 118, 118 + 277 = 395, and the last six positions end at
    // 400. Changing a width means moving the fields after it.
    l.header = {{1, 1, N, "=0"},         {2, 1, N, "=1"},          {3, 7, A, "=REMESSA"},
                {10, 2, N, "=01"},       {12, 15, A, "=COBRANCA"}, {27, 20, N, "convenio"},
                {47, 30, A, "empresa"},  {77, 3, N, "=237"},       {80, 15, A, "=BRADESCO"},
                {95, 6, D6, "dataGeracao"}, {101, 8, A, ""},       {109, 2, A, "=MX"},
                {111, 7, N, "sequencia"}, {118, 277, A, ""},       {395, 6, N, "seq"}};
    // The names are the keys looked up in the title's values. Those that dadosTitulo below does
    // not set, such as multaPercentual, vencimento or juros, have to come from ValoresTitulo or
    // the caller.
    l.detalhe = {{1, 1, N, "=1"},           {2, 5, N, ""},              {7, 1, N, ""},
                 {8, 5, N, ""},             {13, 7, N, ""},             {20, 1, N, ""},
                 {21, 17, N, "empresaBanco"}, {38, 25, A, "usoEmpresa"}, {63, 3, N, ""},
                 {66, 1, N, "campoMulta"},  {67, 4, X, "multaPercentual"}, {71, 11, N, "nossoNumero"},
                 {82, 1, A, "nossoNumeroDv"}, {83, 10, N, ""},          {93, 1, N, "emissao"},
                 {94, 1, A, "=N"},          {95, 10, A, ""},            {105, 1, A, ""},
                 {106, 1, N, "=2"},         {107, 2, A, ""},            {109, 2, N, "movimento"},
                 {111, 10, A, "documento"}, {121, 6, D6, "vencimento"}, {127, 13, V, "valor"},
                 {140, 3, N, ""},           {143, 5, N, ""},            {148, 2, N, "especie"},
                 {150, 1, A, "=N"},         {151, 6, D6, "emissaoData"}, {157, 2, N, "instrucao1"},
                 {159, 2, N, "instrucao2"}, {161, 13, V, "juros"},      {174, 6, D6, "dataDesconto"},
                 {180, 13, V, "desconto"},  {193, 13, V, "iof"},        {206, 13, V, "abatimento"},
                 {219, 2, N, "sacadoTipo400"}, {221, 14, N, "sacadoInscricao"}, {235, 40, A, "sacadoNome"},
                 {275, 40, A, "sacadoEndereco"}, {315, 12, A, ""},      {327, 5, N, "sacadoCep"},
                 {332, 3, N, "sacadoCepSufixo"}, {335, 60, A, ""},      {395, 6, N, "seq"}};
    // Written from the same values as the detail record, so nossoNumero and its digit, set once in
    // dadosTitulo, are identical in both. The four messages take 80 positions each, from 2 to 321.
    l.complemento = {{1, 1, N, "=2"},          {2, 80, A, "mensagem3"},  {82, 80, A, "mensagem4"},
                     {162, 80, A, "mensagem5"}, {242, 80, A, "mensagem6"}, {322, 6, N, ""},
                     {328, 13, N, ""},         {341, 6, N, ""},          {347, 13, N, ""},
                     {360, 7, A, ""},          {367, 3, N, "carteira3"}, {370, 5, N, "agencia"},
                     {375, 7, N, "conta"},     {382, 1, A, "contaDv"},   {383, 11, N, "nossoNumero"},
                     {394, 1, A, "nossoNumeroDv"}, {395, 6, N, "seq"}};
    l.trailer = trailer();
    // This header has no agencia or conta field, which is why LerRetornoCnab400 can also take the
    // account from a title.
    l.retornoHeader = {{1, 1, N, "tipo"},         {2, 1, N, "codigoArquivo"}, {3, 7, A, ""},
                       {10, 2, N, ""},            {12, 15, A, ""},            {27, 20, N, "convenio"},
                       {47, 30, A, "empresa"},    {77, 3, N, "banco"},        {80, 15, A, ""},
                       {95, 6, D6, "dataGeracao"}, {101, 8, N, ""},           {109, 5, N, "aviso"},
                       {114, 266, A, ""},         {380, 6, D6, "dataCredito"}, {386, 9, A, ""},
                       {395, 6, N, "seq"}};
    // Positions 71 to 82 are read as one text field, although the remittance fills them with an
    // 11-digit number and a separate check digit. The field is alphanumeric, so its last character
    // need not be a digit.
    l.retornoDetalhe = {{1, 1, N, "tipo"},          {2, 2, N, "tipoInscricao"}, {4, 14, N, "inscricao"},
                        {18, 3, N, ""},             {21, 1, N, ""},             {22, 3, N, "carteira"},
                        {25, 5, N, "agencia"},      {30, 7, N, "conta"},        {37, 1, A, "contaDv"},
                        {38, 25, A, "usoEmpresa"},  {63, 8, N, ""},             {71, 12, A, "nossoNumero"},
                        {83, 10, N, ""},            {93, 12, N, ""},            {105, 1, A, ""},
                        {106, 2, A, ""},            {108, 1, A, ""},            {109, 2, N, "movimento"},
                        {111, 6, D6, "dataOcorrencia"}, {117, 10, A, "documento"}, {127, 20, A, ""},
                        {147, 6, D6, "vencimento"}, {153, 13, V, "valor"},      {166, 3, N, "bancoCobrador"},
                        {169, 5, N, "agenciaCobradora"}, {174, 2, A, ""},       {176, 13, V, "tarifa"},
                        {189, 13, V, "outrasDespesas"}, {202, 13, V, "jurosAtraso"}, {215, 13, V, "iof"},
                        {228, 13, V, "abatimento"}, {241, 13, V, "desconto"},  {254, 13, V, "pago"},
                        {267, 13, V, "juros"},      {280, 13, V, "outrosCreditos"}, {293, 2, A, ""},
                        {295, 1, A, ""},            {296, 6, D6, "dataCredito"}, {302, 3, A, ""},
                        {305, 10, A, ""},           {315, 4, A, ""},            {319, 10, A, "motivo"},
                        {329, 40, A, ""},           {369, 2, A, ""},            {371, 10, A, ""},
                        {381, 14, A, ""},           {395, 6, N, "seq"}};
    l.dadosTitulo = [](const TgbTitulo& t, ValoresCnab& v) {
        // rightJustified pads but does not cut: "9" becomes "009", while a longer value keeps its
        // length and is caught by the width check below.
        const QString carteira = t.Carteira.trimmed().rightJustified(3, u'0');
        const TgbContaBancaria& c = t.Cedente.ContaBancaria;
        const QString agencia = SemZerosEsquerda(c.CodigoAgencia), conta = SemZerosEsquerda(c.NumeroConta);
        // This has to be tested before the padding, which would turn a blank branch into "00000"
        // and give the bank a number that looks filled in.
        if (c.CodigoAgencia.trimmed().isEmpty() || c.NumeroConta.trimmed().isEmpty())
            throw CampoNaoCabe(QStringLiteral("empresaBanco"),
                               QStringLiteral("O campo empresaBanco (posições 021 a 037) está em branco; o banco espera "
                                              "dígitos da agência e da conta."));
        if (agencia.size() > 5 || conta.size() > 7 || carteira.size() > 3)
            throw CampoNaoCabe(QStringLiteral("empresaBanco"),
                               QStringLiteral("A carteira, agência e conta do beneficiário não cabem nas posições 021 a 037."));
        // Joins 1 + 3 + 5 + 7 + 1 characters for the 17 positions of the field. Carteira 9, branch
        // 1234, account 56789 and digit 0 give "0" "009" "01234" "0056789" "0", that is
        // 00090123400567890.
        v.texto(QStringLiteral("empresaBanco"), QStringLiteral("0") + carteira + agencia.rightJustified(5, u'0') +
                                                    conta.rightJustified(7, u'0') + c.DigitoConta.trimmed().left(1));
        v.texto(QStringLiteral("carteira3"), carteira);
        v.texto(QStringLiteral("nossoNumero"), t.NossoNumero.trimmed());
        // The check digit is calculated from the title by the bank's module, not taken from a
        // stored value. Its field is alphanumeric, so the digit may be a letter.
        v.texto(QStringLiteral("nossoNumeroDv"), BankModules::exigir(QStringLiteral("237")).CalcularDigitoNossoNumero(t));
        // "2" goes with the percentage in the next field of the detail record; a zero or negative
        // fine gives "0".
        v.texto(QStringLiteral("campoMulta"), t.ValorMulta.sign() > 0 ? QStringLiteral("2") : QStringLiteral("0"));
        const bool protesto = v.texto(QStringLiteral("codProtesto")) == QLatin1String("1");
        v.texto(QStringLiteral("instrucao1"), protestoOuNao(v, "06", "00"));
        // For this bank the second instruction carries the days of the first: a protest after 5
        // days is written as 06 followed by 5, and no protest as 00 followed by 0.
        v.texto(QStringLiteral("instrucao2"), protesto ? v.texto(QStringLiteral("prazoProtesto")) : QStringLiteral("0"));
        // Stays 99 for edOutros and for a value outside the enumeration. The codes are the bank's
        // own: a duplicata de serviço is 12 here and 08 at bank 341, so the two switches cannot be
        // merged.
        QString especie = QStringLiteral("99");
        switch (t.EspecieDocumento) {
        case TEspecieDocumento::edDuplicataMercantil: especie = QStringLiteral("01"); break;
        case TEspecieDocumento::edNotaPromissoria: especie = QStringLiteral("02"); break;
        case TEspecieDocumento::edRecibo: especie = QStringLiteral("05"); break;
        case TEspecieDocumento::edDuplicataServico: especie = QStringLiteral("12"); break;
        case TEspecieDocumento::edOutros: break;
        }
        v.texto(QStringLiteral("especie"), especie);
        // value() returns an empty string past the end of the list, so a title with fewer than
        // four instructions needs no check here.
        v.texto(QStringLiteral("mensagem3"), t.Instrucoes.value(0));
        v.texto(QStringLiteral("mensagem4"), t.Instrucoes.value(1));
        v.texto(QStringLiteral("mensagem5"), t.Instrucoes.value(2));
        v.texto(QStringLiteral("mensagem6"), t.Instrucoes.value(3));
    };
    // Decides on the list, not on its text: one blank instruction is enough for the record to be
    // written and to take a sequence number.
    l.temComplemento = [](const TgbTitulo& t) { return !t.Instrucoes.isEmpty(); };
    l.nossoNumeroRetorno = [](const QString& nn) { return SemZerosEsquerda(nn); };
    // The layout keeps a pointer, so the table must live as long as the layout, which here is
    // until the program ends.
    l.ocorrencias = &OcorrenciasBradesco();
    return l;
}

// Bank 341, from the bank's "Cobrança – Layout de Arquivos CNAB 400
// posições" (remittance records 0, 1, 2 of the fine, and 9; return records
// 0 and 1).
LayoutCnab400 itau()
{
    LayoutCnab400 l;
    l.banco = QStringLiteral("341");
    l.header = {{1, 1, N, "=0"},        {2, 1, N, "=1"},          {3, 7, A, "=REMESSA"},
                {10, 2, N, "=01"},      {12, 15, A, "=COBRANCA"}, {27, 4, N, "agencia"},
                {31, 2, N, ""},         {33, 5, N, "conta"},      {38, 1, A, "contaDv"},
                {39, 8, A, ""},         {47, 30, A, "empresa"},   {77, 3, N, "=341"},
                {80, 15, A, "=BANCO ITAU SA"}, {95, 6, D6, "dataGeracao"}, {101, 294, A, ""},
                {395, 6, N, "seq"}};
    // Unlike bank 237, this bank takes the branch, account and digit as separate fields, has eight
    // digits of nossoNumero with no check digit beside them, and gives the days to protest a field
    // of their own at 392.
    l.detalhe = {{1, 1, N, "=1"},            {2, 2, N, "tipoInscricao400"}, {4, 14, N, "inscricao"},
                 {18, 4, N, "agencia"},      {22, 2, N, ""},            {24, 5, N, "conta"},
                 {29, 1, A, "contaDv"},      {30, 4, A, ""},            {34, 4, N, ""},
                 {38, 25, A, "usoEmpresa"},  {63, 8, N, "nossoNumero"}, {71, 13, N, ""},
                 {84, 3, N, "carteira3"},    {87, 21, A, ""},           {108, 1, A, "=I"},
                 {109, 2, N, "movimento"},   {111, 10, A, "documento"}, {121, 6, D6, "vencimento"},
                 {127, 13, V, "valor"},      {140, 3, N, "=341"},       {143, 5, N, ""},
                 {148, 2, N, "especie"},     {150, 1, A, "aceite"},     {151, 6, D6, "emissaoData"},
                 {157, 2, N, "instrucao1"},  {159, 2, N, "instrucao2"}, {161, 13, V, "juros"},
                 {174, 6, D6, "dataDesconto"}, {180, 13, V, "desconto"}, {193, 13, V, "iof"},
                 {206, 13, V, "abatimento"}, {219, 2, N, "sacadoTipo400"}, {221, 14, N, "sacadoInscricao"},
                 {235, 30, A, "sacadoNome"}, {265, 10, A, ""},          {275, 40, A, "sacadoEndereco"},
                 {315, 12, A, "sacadoBairro"}, {327, 8, N, "sacadoCep8"}, {335, 15, A, "sacadoCidade"},
                 {350, 2, A, "sacadoUf"},    {352, 30, A, ""},          {382, 4, A, ""},
                 {386, 6, D6, "dataJuros"},  {392, 2, N, "prazoProtesto"}, {394, 1, A, ""},
                 {395, 6, N, "seq"}};
    // dadosTitulo sets just codMulta for this record; the fine's date and amount must already be
    // among the title's values.
    l.complemento = {{1, 1, N, "=2"}, {2, 1, N, "codMulta"}, {3, 8, D8, "dataMulta"},
                     {11, 13, V, "multa"}, {24, 371, A, ""}, {395, 6, N, "seq"}};
    l.trailer = trailer();
    // Branch and account are in this bank's header, so the reader takes them from there and not
    // from the first title.
    l.retornoHeader = {{1, 1, N, "tipo"},        {2, 1, N, "codigoArquivo"}, {3, 7, A, ""},
                       {10, 2, N, ""},           {12, 15, A, ""},           {27, 4, N, "agencia"},
                       {31, 2, N, ""},           {33, 5, N, "conta"},       {38, 1, A, "contaDv"},
                       {39, 8, A, ""},           {47, 30, A, "empresa"},    {77, 3, N, "banco"},
                       {80, 15, A, ""},          {95, 6, D6, "dataGeracao"}, {101, 5, N, ""},
                       {106, 3, A, ""},          {109, 5, N, "sequencia"},  {114, 6, D6, "dataCredito"},
                       {120, 275, A, ""},        {395, 6, N, "seq"}};
    l.retornoDetalhe = {{1, 1, N, "tipo"},         {2, 2, N, "tipoInscricao"}, {4, 14, N, "inscricao"},
                        {18, 4, N, "agencia"},     {22, 2, N, ""},             {24, 5, N, "conta"},
                        {29, 1, A, "contaDv"},     {30, 8, A, ""},             {38, 25, A, "usoEmpresa"},
                        {63, 8, N, "nossoNumero"}, {71, 12, A, ""},            {83, 3, N, "carteira"},
                        {86, 8, A, ""},            {94, 1, A, ""},             {95, 13, A, ""},
                        {108, 1, A, ""},           {109, 2, N, "movimento"},   {111, 6, D6, "dataOcorrencia"},
                        {117, 10, A, "documento"}, {127, 8, A, ""},            {135, 12, A, ""},
                        {147, 6, D6, "vencimento"}, {153, 13, V, "valor"},     {166, 3, N, "bancoCobrador"},
                        {169, 4, N, "agenciaCobradora"}, {173, 1, A, ""},      {174, 2, A, ""},
                        {176, 13, V, "tarifa"},    {189, 26, A, ""},           {215, 13, V, "iof"},
                        {228, 13, V, "abatimento"}, {241, 13, V, "desconto"},  {254, 13, V, "pago"},
                        {267, 13, V, "juros"},     {280, 13, V, "outrosCreditos"}, {293, 1, A, ""},
                        {294, 2, A, ""},           {296, 6, D6, "dataCredito"}, {302, 4, A, ""},
                        {306, 6, A, ""},           {312, 13, A, ""},           {325, 30, A, "sacadoNome"},
                        {355, 23, A, ""},          {378, 8, A, "motivo"},      {386, 7, A, ""},
                        {393, 2, A, ""},           {395, 6, N, "seq"}};
    l.dadosTitulo = [](const TgbTitulo& t, ValoresCnab& v) {
        // Reads the one-digit tipoInscricao that was filled in earlier and stores the two-digit
        // form under a new name, leaving the first as it was.
        v.texto(QStringLiteral("tipoInscricao400"), tipo400(v.texto(QStringLiteral("tipoInscricao"))));
        v.texto(QStringLiteral("carteira3"), t.Carteira.trimmed().rightJustified(3, u'0'));
        v.texto(QStringLiteral("nossoNumero"), t.NossoNumero.trimmed());
        // Here "no protest" has a code of its own, 10, where bank 237 sends 00. The second
        // instruction stays zero because the days go in prazoProtesto.
        v.texto(QStringLiteral("instrucao1"), protestoOuNao(v, "09", "10"));
        v.texto(QStringLiteral("instrucao2"), QStringLiteral("0"));
        QString especie = QStringLiteral("99");
        switch (t.EspecieDocumento) {
        case TEspecieDocumento::edDuplicataMercantil: especie = QStringLiteral("01"); break;
        case TEspecieDocumento::edNotaPromissoria: especie = QStringLiteral("02"); break;
        case TEspecieDocumento::edRecibo: especie = QStringLiteral("05"); break;
        case TEspecieDocumento::edDuplicataServico: especie = QStringLiteral("08"); break;
        case TEspecieDocumento::edOutros: break;
        }
        v.texto(QStringLiteral("especie"), especie);
        // The fine as an amount (code 1) from the day after the due date.
        v.texto(QStringLiteral("codMulta"), t.ValorMulta.sign() > 0 ? QStringLiteral("1") : QStringLiteral("0"));
    };
    // The same test as for codMulta above, and the two must stay in step: the record is written
    // just for titles whose code is "1".
    l.temComplemento = [](const TgbTitulo& t) { return t.ValorMulta.sign() > 0; };
    l.nossoNumeroRetorno = [](const QString& nn) { return SemZerosEsquerda(nn); };
    l.ocorrencias = &OcorrenciasItau();
    return l;
}

}  // namespace

const LayoutCnab400& LayoutCnab400DoBanco(int banco)
{
    // Both layouts are built on the first call, whichever bank is asked for, and C++ makes that
    // initialization happen once even with several threads. The returned reference stays valid
    // until the program ends.
    static const LayoutCnab400 b237 = bradesco(), b341 = itau();
    if (banco == 237)
        return b237;
    if (banco == 341)
        return b341;
    // The number comes from the program and not from a user's file, hence a logic_error; support
    // for another bank needs its own branch above.
    throw std::logic_error("no CNAB 400 layout for this bank");
}

QStringList GerarRemessaCnab400(const LayoutCnab400& l, const TgbCobranca& cobranca)
{
    // Refused before anything is built, so a file with just a header and a trailer cannot result.
    if (cobranca.Titulos.isEmpty())
        throw std::runtime_error("Não há títulos para gerar o arquivo de remessa.");
    ValoresCnab arquivo = ValoresArquivo(cobranca);
    // Holds the number of the last record written. With two titles, the first with a complement,
    // the header is 1, the first title takes 2 and 3, the second 4, and the trailer 5.
    int seq = 1;
    arquivo.numero(QStringLiteral("seq"), seq);
    QStringList linhas;
    try {
        linhas << EscreverRegistro(l.header, kTamanho400, arquivo);
    } catch (const CampoNaoCabe& e) {
        // Thrown again with the same field name and a prefix, so that the message says which part
        // of the file the value belongs to.
        throw CampoNaoCabe(e.campo(), QStringLiteral("Cabeçalho do arquivo: ") + QString::fromUtf8(e.what()));
    }
    for (const TgbTitulo& t : cobranca.Titulos) {
        ValoresCnab v = ValoresTitulo(t);
        // Added here for both banks, since both detail tables name sacadoTipo400.
        v.texto(QStringLiteral("sacadoTipo400"), tipo400(v.texto(QStringLiteral("sacadoTipo"))));
        try {
            // Inside the try, so that a CampoNaoCabe from this check also gets the title's
            // document number in its message.
            ConferirDocumentos(t);
            // Must follow ValoresTitulo, because it reads values such as codProtesto,
            // prazoProtesto and tipoInscricao, and must precede the writing, because the tables
            // name what it sets.
            l.dadosTitulo(t, v);
            QStringList registros;
            v.numero(QStringLiteral("seq"), seq + 1);
            registros << EscreverRegistro(l.detalhe, kTamanho400, v);
            if (l.temComplemento(t)) {
                // The complement reuses the detail's values, so seq has to be replaced before it
                // is written or both records would carry the same number.
                v.numero(QStringLiteral("seq"), seq + 2);
                registros << EscreverRegistro(l.complemento, kTamanho400, v);
            }
            // Moves on by one or two, according to the records the title really produced. It comes
            // after both are written, since the numbers above are counted from the old value.
            seq += int(registros.size());
            linhas << registros;
        } catch (const CampoNaoCabe& e) {
            throw CampoNaoCabe(e.campo(),
                               QStringLiteral("Título %1: %2").arg(t.NumeroDocumento.trimmed(), QString::fromUtf8(e.what())));
        }
    }
    // A fresh set is enough: the trailer table asks for no value but seq.
    ValoresCnab fim;
    fim.numero(QStringLiteral("seq"), seq + 1);
    linhas << EscreverRegistro(l.trailer, kTamanho400, fim);
    return linhas;
}

void LerRetornoCnab400(const LayoutCnab400& l, const QStringList& linhas, RetornoLido& lido)
{
    // Comes before any line is parsed, so that a wrong width is reported as such and at(0) in the
    // loop has a character to read.
    ConferirTamanhoLinhas(linhas, kTamanho400, l.banco);
    const ValoresCnab h = LerRegistro(l.retornoHeader, kTamanho400, linhas.first(), 1);
    if (h.texto(QStringLiteral("tipo")) != QLatin1String("0") || h.texto(QStringLiteral("banco")) != l.banco)
        throw LinhaInvalida(1, QStringLiteral("não é o cabeçalho de um arquivo do banco %1.").arg(l.banco));
    // The remittance headers above write 1 in this position, so a remittance opened by mistake as
    // a return stops here.
    if (h.texto(QStringLiteral("codigoArquivo")) != QLatin1String("2"))
        throw LinhaInvalida(1, QStringLiteral("o arquivo não é um retorno (código %1).")
                                   .arg(h.texto(QStringLiteral("codigoArquivo"))));
    lido.DataArquivo = h.data(QStringLiteral("dataGeracao"));
    lido.Banco = l.banco;
    // True for bank 341. Bank 237's header table has no such field, and its account is filled in
    // from the titles below.
    if (h.tem(QStringLiteral("agencia"))) {
        lido.Agencia = SemZerosEsquerda(h.texto(QStringLiteral("agencia")));
        lido.Conta = SemZerosEsquerda(h.texto(QStringLiteral("conta")));
    }
    for (int i = 1; i < linhas.size(); ++i) {
        // Passes over the trailer and any other record type without an error; titles come from
        // type 1 records alone.
        if (linhas[i].at(0) != u'1')
            continue;
        const ValoresCnab d = LerRegistro(l.retornoDetalhe, kTamanho400, linhas[i], i + 1);
        TituloRetorno r = TituloRetornado(d, l.banco, i + 1);
        // Usually settled by the first title, but if that one has no branch the next is tried. An
        // account found in the header is never replaced.
        if (lido.Agencia.isEmpty()) {
            lido.Agencia = r.Agencia;
            lido.Conta = r.Conta;
        }
        // Replaces whatever TituloRetornado put there with the number in the form this bank's
        // layout gives it.
        r.NossoNumero = l.nossoNumeroRetorno(d.texto(QStringLiteral("nossoNumero")));
        // The file's date, the same for all its titles; the date of each event is a separate
        // field, dataOcorrencia.
        r.DataProcessamento = lido.DataArquivo;
        AplicarOcorrencia(*l.ocorrencias, l.banco, d.texto(QStringLiteral("movimento")), r);
        // Added as the last step, so a title that throws on the way is left out, while those read
        // before it stay in lido for the caller.
        lido.Titulos << r;
    }
}

}  // namespace kv::finance_collection
