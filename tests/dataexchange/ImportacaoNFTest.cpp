/*
 * Builds pipe-separated invoice files, runs them through ImportarNotasFiscaisNF against the test
 * database and checks the rows, message boxes and archived file that result. Small builders make
 * one record per line, the fixture stores the master data those records refer to, and a test
 * joins, alters or reorders the lines before importing them. The inherited boxes_ collects the
 * messages, so tests that import repeatedly clear it between runs. Expected line numbers are list
 * index plus one and expected amounts follow from the digits in the records, so changing a
 * builder, the sample file or a set-up row moves many assertions. The last test reaches the same
 * import through its dialog.
 */
#include "NotaSaidaFixture.h"

#include "dataexchange/ImportacaoNF.h"
#include "dataexchange/forms/DataExchangeForms.h"
#include "dataexchange/forms/TFrm_ImportacaoNF.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/SqlLog.h"
#include "platform/Win1252.h"
#include "support/FormPictures.h"
#include "support/QStringPrinting.h"
#include "ui/forms/RegisterForms.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTest>

#include <gtest/gtest.h>

namespace kv::test {
namespace {

using dataexchange::ImportarNotasFiscaisNF;
using dataexchange::PedidoImportacaoNF;
using dataexchange::ResultadoImportacaoNF;

// SetUp gives this CNPJ to company 0001 and the test files carry it in record 10, which is how the
// import finds the company. A file with 99999999000199 there is refused.
const char* const kEmitente = "11222333000181";

// A line of "|"-separated fields; blank fields stay blank.
QString linha(const QStringList& campos)
{
    // Nothing is escaped: a "|" inside a value would push the later fields one place on.
    return campos.join('|');
}

// Record 20 of a company client; `mudar` sets fields by number.
QString cliente(const QString& cnpj14, std::initializer_list<std::pair<int, QString>> mudar = {})
{
    // Fields count from 0 with the record type at 0, so 3 is the name, 15 the telephone and 22 the
    // e-mail. The CNPJ travels as 15 digits with a leading zero but is stored as 14:
    // 012345678000199 ends up in CL_CNPJ as 12345678000199.
    QStringList f{"20",     "1",        "0" + cnpj14, "CLIENTE NOVO LTDA", "CLIENTE NOVO LTDA", "NOVO",
                  "RUA A",  "10",       "SALA 1",     "CENTRO",            "CAMPINAS",          "3509502",
                  "SP",     "13000000", "BRA",     "1933334444",        "",                  "",
                  "123456", "",         "",           "",                  "novo@cliente.com"};
    // Overrides replace existing fields and never append, so a field number must lie between 0 and
    // 22.
    for (const auto& [i, v] : mudar)
        f[i] = v;
    // The overrides have to be applied before the join, while the fields can still be reached by
    // number.
    return linha(f);
}

// Record 30 of series `serie`, the sender's number `numero`, sellers 1 and 2.
QString cabecalho(const QString& serie, const QString& numero, const QString& vendedor1 = "",
                  const QString& vendedor2 = "")
{
    // Numbers carry implied decimals: the net weight 001500 is stored as 1.5, and the commissions
    // 0500 and 0250 as 5 and 2.5. The date is ddmmaaaa, so 10092024 is 10 September 2024. Sellers
    // sit in fields 26 and 28, each followed by its commission, and 001 in field 6 is the
    // operation code SetUp stores in OPSAIDA.
    return linha({"30", "V", "5102", serie, numero, "AV", "001", "10092024", "", "1", "1", "2", "", "", "", "",
                  "", "CX", "", "", "001500", "002000", "1", "", "", "PED9", vendedor1, "0500", vendedor2,
                  "0250"});
}

// Record 31 of a banded item: base and ICMS at 18 %, PIS and COFINS.
QString linhaItem(const QString& produto, const QString& tipo, const QString& subtotal, const QString& icms,
             const QString& pis = "00000165", const QString& cofins = "00000760")
{
    // Money has two implied decimals: 00010000 is 100.00 and the default 00000165 and 00000760 are
    // 1.65 PIS and 7.60 COFINS. The 16-digit barcode is stored cut to its first 13 digits, and the
    // classification 84713012 in field 8 is stored with dots as 8471.30.12. The subtotal is
    // repeated as the tax base, so a caller should pass an ICMS that is 18 % of it, such as
    // 00001800 for 00010000.
    return linha({"31",     "5102",   produto,  "GRUPO",   "PRODUTO " + produto, "", tipo, "7891234567890123",
                  "84713012", "CX",   "UN",     "00020000", "00500000", "",      "",      subtotal, "",
                  "",       "000",    "",       "50",     "",         subtotal,  "00180000", icms, "", "",
                  subtotal, "1",      "",       "",       "",         "",        "",       "",    "",
                  "",       "",       "",       "",       pis,        cofins,    "",       ""});
}

// The total goes into two fields of the record, so both agree whatever the caller passes. `obs`
// ends up in the NF_CARIMBO1LINHA columns and `adicionais` in NF_DADOSADICIONAIS.
QString totais(const QString& base, const QString& icms, const QString& total, const QString& obs = "",
               const QString& adicionais = "")
{
    return linha({"32", base, icms, "", "", total, "", "", "", "", "", total, "", "", "", obs, adicionais});
}

// Adds to the invoice fixture an import folder and the master rows that the sample records point
// to by code. The tests rely on these keys: operation 1, payment form 12 and seller 900 come back
// as expected values in the imported invoices.
class ImportacaoNFTest : public NotaSaidaTest {
protected:
    void SetUp() override
    {
        // The base set-up has to come first: the two updates below change rows that must already
        // exist, company 0001 and CODIGOS 1, and an update that matches no row fails silently.
        NotaSaidaTest::SetUp();
        pasta_ = QDir(home()).filePath("importacao");
        QDir().mkpath(pasta_);
        // Ties the issuer's CNPJ in record 10 to company 0001, the CECODEMP expected on imported
        // invoices, clients and titles.
        exec(QStringLiteral("update EMPRESAS set EM_CNPJ = '%1', EM_CLIENTECOD = '0001', EM_PRODUTOCOD = '0001' "
                            "where CECODEMP = '0001'")
                 .arg(kEmitente));
        // The folder has to be the one the tests write to, since the archive is expected below it,
        // in Importados.
        exec("update CODIGOS set CO_CAMINHO_IMPORTACAO = '" + pasta_ + "' where CO_REGISTRO = 1");
        // The codes 3 and 12 come back as 003012 in IT_RECEITA of the title items, three digits
        // each. The link runs from the header's operation 001 to OPSAIDA and from there through
        // RE_REGISTRO 5 to this row.
        exec("insert into RECEITAS (RE_REGISTRO, CECODEMP, RE_COD1, RE_COD2) values (5, '0001', 3, 12)");
        exec("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, RE_REGISTRO) values (1, '0001', '001', 5)");
        // The import picks the payment form by the number of titles: the sample's first invoice
        // has two valid ones and must get form 12. The one-instalment row 11 is there beside it,
        // so a choice that ignores the count would show.
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_QTDPARCELAS) values (12, '002', 2)");
        exec("insert into FORMAPAGTO (FO_REGISTRO, FO_CODIGO, FO_QTDPARCELAS) values (11, '1', 1)");
        // AB is the short form that must appear in PR_CLASSFISCALR once a product is classified as
        // 8471.30.12.
        exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CECODEMP, CF_CODIGO, CF_DESC_REDUZIDA) values "
             "(1, '0001', '8471.30.12', 'AB')");
        // Seller 5 exists only in the database. The sample's second header names him without a
        // record 22, so a header may use a stored seller as well as one declared in the file.
        exec("insert into VENDEDORES (VE_REGISTRO, CECODEMP, VE_CODIGO, VE_DESCRICAO) values (900, '0001', 5, "
             "'GRAVADO')");
    }

    // Returns the full path of the file just written. A second call with the same name replaces
    // the earlier content, because WriteOnly truncates.
    QString escrever(const QStringList& linhas, const QString& nome = "notas.txt")
    {
        const QString caminho = QDir(pasta_).filePath(nome);
        QFile f(caminho);
        EXPECT_TRUE(f.open(QIODevice::WriteOnly));
        // Encoded as Windows-1252 with explicit CR LF, also after the last record. The file is not
        // opened in text mode, so the line ends reach the disk as written here on any platform.
        f.write(win1252::encode(linhas.join("\r\n") + "\r\n"));
        // The QFile is closed as it goes out of scope, so the content is on disk before the caller
        // starts the import.
        return caminho;
    }

    // Runs the import directly, without the dialog, and returns when it is done. Messages to the
    // clerk land in boxes_.
    ResultadoImportacaoNF importar(const QString& arquivo)
    {
        PedidoImportacaoNF p;
        p.arquivo = arquivo;
        p.empresa = "0001";
        p.usuario = 3;
        return ImportarNotasFiscaisNF(p);
    }

    // Every row of the tables an import writes, one text per table.
    QStringList fotografia()
    {
        // The text holds the row count, for example "NOTASAIDA=1", so comparing two lists shows at
        // which table rows were added or removed.
        QStringList t;
        for (const char* tabela : {"NOTASAIDA", "NOTASAIDAITENS", "NOTASAIDA_TRIBUTACAO", "NOTASAIDA_SEQUENCIA",
                                   "CLIENTES", "CLI_EDENTREGA", "VENDEDORES", "PRODUTOS", "CLITITULOS",
                                   "CLITITITENS", "TRANSPORTADORA"})
            t << QString::fromLatin1(tabela) + "=" + scalar(QStringLiteral("select count(*) from %1").arg(tabela)).toString();
        return t;
    }

    // Trimmed because fixed-width CHAR columns come back padded with blanks, which would break the
    // text comparisons.
    QString texto(const QString& sql) { return scalar(sql).toString().trimmed(); }

    // The file's first invoice: a new client with its address, two new
    // sellers, two items (a new product and one stored as "M"), totals, two
    // titles (one a blank duplicata) and a new carrier; then a stored client
    // with a second invoice in the same new series.
    QStringList arquivoCompleto()
    {
        // Tests change this list by index, so the order matters: 1 is the new client, 5 the first
        // header, 6 and 7 its items, 8 the totals, 9 to 11 the titles, 12 the carrier, 13 the
        // stored client and 14 the second header. Index i is reported as line i + 1. The trailer
        // says 17 although the list has 18 lines, because it does not count itself.
        return {"10|" + QString::fromLatin1(kEmitente),
                cliente("12345678000199"),
                "21|12345678000199|RUA ENTREGA|99||BAIRRO E|SUMARE|SP|3552403",
                "22|7|ANA|12345678901|5,5",
                "22|8|BETO|98765432100|2,25",
                cabecalho("7", "000000123", "7", "8"),
                linhaItem("P-NOVO", "1", "00010000", "00001800"),
                linhaItem("P-M", "1", "00020000", "00003600"),
                totais("00030000", "00005400", "00030000", QString(45, 'x') + "FIM", "INFO ADICIONAL"),
                "33|000000123/1|00015000||||10102024",
                "33|000000000000|00000000||||10102024",
                "33|000000123/2|00015000||||10112024",
                "40|1|98765432000155|TRANSP LTDA|IE9|RUA T|5|SAO PAULO|SP|01000000",
                cliente("55566677000188", {{15, ""}, {22, ""}}),
                cabecalho("7", "000000124", "5"),
                linhaItem("P-NOVO", "1", "00005000", "00000900", "00000010", "00000020"),
                totais("00005000", "00000900", "00005000"),
                "90|17"};
    }

    // Import folder below home(), created in SetUp. The archive folder Importados must not exist
    // there until a file is archived, which the refusal test checks.
    QString pasta_;
};

// Follows the sample file through each table it touches. One stored client and one stored product
// are mixed with new ones, so that the insert and the update paths both run within a single
// import.
TEST_F(ImportacaoNFTest, AFileOfTwoInvoicesWritesEveryRegisterAndIsArchived)
{
    // Same CNPJ as the file's second client, so key 40 has to be reused. The telephone and e-mail
    // are filled because the file leaves both blank: the first must survive and the second must be
    // cleared.
    exec("insert into CLIENTES (CFCODIGO, CECODEMP, CL_CNPJ, CL_TIPO, CL_RAZAO, CL_TEL1, CL_EMAIL_NEW) values "
         "(40, '0001', '55566677000188', '1', 'VELHO', '1100001111', 'velho@x.com')");
    // Type M differs from the R that the file's type 1 gives a new product, which shows whether
    // the stored type is kept. Code 000010 makes the next new product 000011.
    exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CHAVE01, PR_CODIGO, PR_TIPOPRODUTO, PR_TIPO, "
         "PR_SITUACAO, PR_DESCRICAO) values (70, '0001', 'P-M', '000010', 'M', 'P', 'A', 'PRODUTO P-M')");
    const QString arquivo = escrever(arquivoCompleto());

    const ResultadoImportacaoNF r = importar(arquivo);
    // ASSERT, because the checks below would read rows that are not there. The last box is
    // printed, as it carries the reason for a refusal.
    ASSERT_TRUE(r.importado) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    EXPECT_EQ(r.notas, 2);

    // The invoices, numbered from 1 in the new series.
    db::DataSet n;
    // Ordered by number, so the first row is the invoice with titles and carrier and the second
    // the one of client 40. The single next() further down depends on this.
    n.setSql("select * from NOTASAIDA order by NF_NUMERO");
    n.open();
    ASSERT_EQ(n.recordCount(), 2);
    // Kept because the item and title queries below select by this key after the data set has
    // moved on.
    const int primeira = int(n.field("NF_REGISTRO").asInteger());
    EXPECT_EQ(n.field("NF_NUMERO").asInteger(), 1);
    EXPECT_EQ(n.field("NF_SERIE").asString(), "7");
    EXPECT_EQ(n.field("CECODEMP").asString(), "0001");
    EXPECT_EQ(n.field("NF_TIPO").asString(), "M");
    EXPECT_EQ(n.field("NF_ENTRADA").asString(), "N");
    EXPECT_EQ(n.field("NF_TIPO_CLI_FOR").asString(), "C");
    EXPECT_EQ(n.field("NF_TRANSPORTE").asString(), "R");
    EXPECT_EQ(n.field("NF_FRETE").asString(), "S");
    EXPECT_EQ(n.field("NF_STATUS").asString(), "1");
    EXPECT_EQ(n.field("NF_NUMEROPEDIDO").asString(), "PED9");
    EXPECT_EQ(n.field("NF_DTAEMISSAO").asDate(), QDate(2024, 9, 10));
    EXPECT_EQ(n.field("NF_DTASAIDA").asDate(), QDate(2024, 9, 10));
    EXPECT_TRUE(n.field("NF_QUANTIDADE1").isNull()) << "a blank volume count stores no value";
    EXPECT_DOUBLE_EQ(n.field("NF_PESOLIQ1").asDouble(), 1.5);
    EXPECT_EQ(n.field("NF_VLRTOTALNF").asDecimal(), dec("300"));
    EXPECT_EQ(n.field("NF_VLRICMS").asDecimal(), dec("54"));
    EXPECT_EQ(n.field("NF_VLRRETIDO").asDecimal(), dec("0"));
    // The sum over both items: 1.65 + 1.65 = 3.3 PIS, and 7.60 + 7.60 = 15.2 COFINS.
    EXPECT_EQ(n.field("NF_VLRPIS").asDecimal(), dec("3.3"));
    EXPECT_EQ(n.field("NF_VLRCOFINS").asDecimal(), dec("15.2"));
    // The remark has 48 characters, 45 x and FIM, and is cut every 40: the first line takes 40 x,
    // the second the remaining five and FIM, and the third stays null.
    EXPECT_EQ(n.field("NF_CARIMBO1LINHA1").asString(), QString(40, 'x'));
    EXPECT_EQ(n.field("NF_CARIMBO1LINHA2").asString(), "xxxxxFIM");
    EXPECT_TRUE(n.field("NF_CARIMBO1LINHA3").isNull());
    EXPECT_EQ(n.field("NF_DADOSADICIONAIS").asString(), "INFO ADICIONAL");
    EXPECT_EQ(n.field("FO_REGISTRO").asInteger(), 12) << "two titles: the payment form of two instalments";
    EXPECT_EQ(n.field("OD_REGISTRO").asInteger(), 1);
    EXPECT_EQ(n.field("NO_REGISTRO").asInteger(), 1);
    // Two new sellers of one file get two keys.
    const int ana = scalar("select VE_REGISTRO from VENDEDORES where VE_CODIGO = 7").toInt();
    const int beto = scalar("select VE_REGISTRO from VENDEDORES where VE_CODIGO = 8").toInt();
    EXPECT_NE(ana, beto);
    EXPECT_EQ(n.field("VE_REGISTRO").asInteger(), ana);
    EXPECT_EQ(n.field("VE_REGISTRO2").asInteger(), beto);
    // These are the header's rates, 0500 and 0250. Seller 8's own record says 2,25, which goes to
    // the VENDEDORES row and not to the invoice.
    EXPECT_EQ(n.field("NF_COMISSAO_VENDEDOR1").asDecimal(), dec("5"));
    EXPECT_EQ(n.field("NF_COMISSAO_VENDEDOR2").asDecimal(), dec("2.5"));
    EXPECT_EQ(texto("select VE_DESCRICAO || '/' || VE_CPF || '/' || cast(VE_COMISSAO as numeric(9, 2)) from VENDEDORES "
                    "where VE_CODIGO = 8"),
              "BETO/98765432100/2.25");
    const int transportadora = scalar("select TR_REGISTRO from TRANSPORTADORA where TR_CNPJ = '98765432000155'").toInt();
    EXPECT_GT(transportadora, 0);
    EXPECT_EQ(n.field("TR_REGISTRO").asInteger(), transportadora);
    n.next();
    const int segunda = int(n.field("NF_REGISTRO").asInteger());
    EXPECT_EQ(n.field("NF_NUMERO").asInteger(), 2);
    EXPECT_EQ(n.field("CFCODIGO").asInteger(), 40);
    EXPECT_EQ(n.field("VE_REGISTRO").asInteger(), 900);
    EXPECT_EQ(n.field("VE_REGISTRO2").asInteger(), 0);
    // The second invoice's sums are its own items' only.
    EXPECT_EQ(n.field("NF_VLRPIS").asDecimal(), dec("0.1"));
    EXPECT_EQ(n.field("NF_VLRCOFINS").asDecimal(), dec("0.2"));
    EXPECT_EQ(n.field("FO_REGISTRO").asInteger(), 1);
    // With several invoices in a file, the result names the last one written.
    EXPECT_EQ(r.RegistroImportado, segunda);
    // One row per number handed out in the series, here 1 and 2.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA_SEQUENCIA where CECODEMP = '0001' and SQ_SERIE = '7'").toInt(), 2);

    // The items, numbered per invoice, with their products.
    EXPECT_EQ(texto(QStringLiteral("select list(IT_NUMERO || ':' || IT_PRODUTO || ':' || IT_UNIDADE || ':' || "
                                   "IT_ESTOQUE || ':' || RTP_CODIGO_PIS || ':' || DV_REGISTRO || ':' || "
                                   "IT_VLRSUBTOTAL, ' ') from (select * from NOTASAIDAITENS where NF_REGISTRO = %1 "
                                   "order by IT_NUMERO)")
                      .arg(primeira)),
              "1:P-NOVO:UN:N:99:1:100.0000 2:P-M:UN:N:99:1:200.0000");
    const int novo = scalar("select PR_REGISTRO from PRODUTOS where PR_CHAVE01 = 'P-NOVO'").toInt();
    EXPECT_EQ(scalar(QStringLiteral("select PR_REGISTRO from NOTASAIDAITENS where NF_REGISTRO = %1 and IT_NUMERO = 1")
                         .arg(primeira))
                  .toInt(),
              novo);
    EXPECT_EQ(texto("select PR_CODIGO || '/' || PR_TIPOPRODUTO || '/' || PR_BARRAS || '/' || PR_CLASSFISCAL || '/' || "
                    "PR_CLASSFISCALR || '/' || PR_UNDVENDA || '/' || RTC_CODIGO from PRODUTOS where PR_CHAVE01 = 'P-NOVO'"),
              "000011/R/7891234567890/8471.30.12/AB/UN/000");
    EXPECT_EQ(texto("select PR_TIPOPRODUTO || '/' || PR_BARRAS || '/' || PR_CLASSFISCAL from PRODUTOS where PR_REGISTRO = 70"),
              "M/7891234567890/8471.30.12")
        << "a stored type is kept";
    // P-NOVO appears in both invoices but must be inserted once, beside the stored P-M.
    EXPECT_EQ(scalar("select count(*) from PRODUTOS").toInt(), 2);

    // The clients: a new one with its delivery address, a stored one
    // updated, its e-mail cleared and its blank telephone kept.
    EXPECT_EQ(texto("select CL_REDUZIDO || '/' || CL_RAZAO || '/' || CL_FANTASIA || '/' || MU_CODIGOMUNICIPIO || '/' "
                    "|| CL_EMAIL_NEW || '/' || CECODEMP from CLIENTES where CL_CNPJ = '12345678000199'"),
              "67899/CLIENTE NOVO LTDA/NOVO/3509502/novo@cliente.com/0001");
    EXPECT_EQ(texto("select CL_RAZAO || '/' || CL_FANTASIA || '/' || CL_TEL1 || '/' || coalesce(CL_EMAIL_NEW, 'null') "
                    "from CLIENTES where CFCODIGO = 40"),
              "CLIENTE NOVO LTDA/NOVO/1100001111/null");
    EXPECT_EQ(texto("select CG_CODIGO || '/' || CG_ENDERECO || '/' || CG_CIDADE from CLI_EDENTREGA"),
              "000001/RUA ENTREGA/SUMARE");

    // The titles of the first invoice, the blank duplicata skipped.
    db::DataSet t;
    // Titles are joined to their items, so a title without an item would drop out and the count of
    // two would fail.
    t.setSql("select T.*, I.IT_DESCRICAO, I.IT_VLRTOTAL as LINHA, I.IT_VCTORIGINAL, I.IT_BAIXA, I.IT_RECEITA, "
             "I.IT_VLRORIGINAL from CLITITULOS T join CLITITITENS I on I.TI_REGISTRO = T.TI_REGISTRO order by "
             "T.TI_PARCELA");
    t.open();
    ASSERT_EQ(t.recordCount(), 2);
    // The blank record between the two titles must not use up an instalment number: the third
    // record 33 is instalment 2 of 2. Due dates follow the loop as month 9 + p, so 10 October and
    // 10 November.
    for (int p = 1; p <= 2; ++p, t.next()) {
        SCOPED_TRACE(p);
        EXPECT_EQ(t.field("NF_REGISTRO").asInteger(), primeira);
        EXPECT_EQ(t.field("TI_PARCELA").asInteger(), p);
        EXPECT_EQ(t.field("TI_PARCELATOTAL").asInteger(), 2);
        EXPECT_EQ(t.field("TI_DUPLICATA").asString(), QStringLiteral("000000123/%1").arg(p));
        EXPECT_EQ(t.field("TI_VLRTITULO").asDecimal(), dec("150"));
        EXPECT_EQ(t.field("TI_VLRTOTAL").asDecimal(), dec("150"));
        EXPECT_EQ(t.field("TI_DTAEMISSAO").asDate(), QDate(2024, 9, 10));
        EXPECT_EQ(t.field("TI_DTAVENCIMENTO").asDate(), QDate(2024, 9 + p, 10));
        EXPECT_EQ(t.field("TI_PENDENTE").asString(), "N");
        EXPECT_EQ(t.field("TI_BAIXADO").asString(), "N");
        EXPECT_EQ(t.field("CECODEMP").asString(), "0001");
        EXPECT_EQ(t.field("IT_DESCRICAO").asString(), "DUPLICATAS A RECEBER");
        EXPECT_EQ(t.field("LINHA").asDecimal(), dec("150"));
        EXPECT_EQ(t.field("IT_VLRORIGINAL").asDecimal(), dec("0"));
        EXPECT_EQ(t.field("IT_VCTORIGINAL").asDate(), QDate(2024, 9 + p, 10));
        EXPECT_EQ(t.field("IT_BAIXA").asString(), "N");
        EXPECT_EQ(t.field("IT_RECEITA").asString(), "003012");
    }

    // The file went to the archive, the source is gone; the trailer's
    // counts, then the success.
    EXPECT_FALSE(QFile::exists(arquivo));
    // The archived name gets the prefix "Importado - ", and the result carries the full path.
    EXPECT_EQ(r.arquivado, QDir(pasta_).filePath("Importados/Importado - notas.txt"));
    EXPECT_TRUE(QFile::exists(r.arquivado));
    ASSERT_EQ(boxes_->count(), 2);
    EXPECT_EQ(boxes_->shown()[0].text,
              QString::fromUtf8("Importação concluida com sucesso. 17 linhas informadas. \r17linhas reais no arquivo."));
    EXPECT_EQ(boxes_->shown()[1].text, "Arquivo importado com sucesso!");
}

// Compares two routes to NOTASAIDA_TRIBUTACAO: the import, and the invoice form's own save with
// the same amounts. If one calculation changes without the other, this test fails.
TEST_F(ImportacaoNFTest, AnImportedInvoicesSummaryIsTheOneTheInvoiceSaveWritesForTheSameItems)
{
    const QString arquivo = escrever({"10|" + QString::fromLatin1(kEmitente), cliente("12345678000199"),
                                      cabecalho("1", "000000000"), linhaItem("A", "2", "00010000", "00001800"),
                                      linhaItem("B", "2", "00020000", "00003600"),
                                      totais("00030000", "00005400", "00030000")});
    ASSERT_TRUE(importar(arquivo).importado) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    // Read before the second invoice is saved, while NOTASAIDA holds a single row. Afterwards the
    // same query would be ambiguous.
    const int importada = scalar("select NF_REGISTRO from NOTASAIDA").toInt();

    // The same two items saved by the invoice form's own save.
    novaNota();
    h().setValue("NF_NUMERO", 50);
    adicionarItem({.base = "100", .icms = "18", .subtotal = "100", .total = "100"});
    adicionarItem({.base = "200", .icms = "36", .subtotal = "200", .total = "200"});
    // The summary is worked out after both items are in, so that it can cover the two of them, and
    // before the save.
    dm->atualiza_tributacao2(1);
    const int salva = dm->registroNota();
    gravar();

    const auto resumo = [&](int nota) {
        return texto(QStringLiteral(
                         "select list(NO_REGISTRO || '/' || NO_CODIGO || '/' || TRIBUTACAO_BASE18 || '/' || "
                         "TRIBUTACAO_VLR18 || '/' || TRIBUTACAO_BASE12 || '/' || TRIBUTACAO_BASEISENTAS || '/' || "
                         "TRIBUTACAO_BASEOUTRAS || '/' || TRIBUTACAO_BASESUBS || '/' || TRIBUTACAO_BASETOTAL || '/' "
                         "|| TRIBUTACAO_VLRTOTAL || '/' || TRIBUTACAO_VLRRETIDA, ' ') from NOTASAIDA_TRIBUTACAO "
                         "where NF_REGISTRO = %1")
                         .arg(nota));
    };
    // The bases 100 and 200 add up to 300 and the ICMS 18 and 36 to 54, all in the 18 % columns.
    // Checking against fixed figures first keeps the next comparison from passing on two equally
    // wrong or empty summaries.
    EXPECT_EQ(resumo(importada), "1/5102/300.0000/54.0000/0.0000/0.0000/0.0000/0.0000/300.0000/54.0000/0.0000");
    EXPECT_EQ(resumo(importada), resumo(salva));
}

// The import keeps what it read of a product for its later lines; a line that
// reclassifies the product must be seen by every line after it, in its own
// row and in the tax-burden figure of the items.
TEST_F(ImportacaoNFTest, AProductReclassifiedByALineIsReadAnewByTheLinesAfterIt)
{
    // Factors of 10 and 20 on a subtotal of 100 give 10 and 20, so the tax-burden figure shows
    // which classification was used for an item.
    exec("update CLASSIFICACAO_FISCAL set CF_FATOR_CARGA_TRIB = 10 where CF_CODIGO = '8471.30.12'");
    exec("insert into CLASSIFICACAO_FISCAL (CF_REGISTRO, CECODEMP, CF_CODIGO, CF_DESC_REDUZIDA, "
         "CF_FATOR_CARGA_TRIB) values (2, '0001', '8471.30.13', 'CD', 20)");
    const auto item = [](const QString& ncm) {
        // split() keeps blank fields, so index 8 is still the classification and the join gives
        // back a line of the same shape.
        QStringList f = linhaItem("P-X", "1", "00010000", "00001800").split('|');
        f[8] = ncm;
        return f.join('|');
    };
    // The product new in the first invoice, reclassified by the second, back
    // in its first classification by the third.
    QStringList linhas{"10|" + QString::fromLatin1(kEmitente)};
    // Four invoices of one item each. The second and third change the classification, and the
    // fourth repeats the third, so it must see the value just written and not an earlier one.
    for (const char* ncm : {"84713012", "84713013", "84713012", "84713012"})
        linhas << cliente("12345678000199") << cabecalho("1", "000000000") << item(QString::fromLatin1(ncm))
               << totais("00010000", "00001800", "00010000");
    ASSERT_TRUE(importar(escrever(linhas)).importado)
        << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());

    EXPECT_EQ(texto("select list(T, ' ') from (select N.NF_NUMERO || ':' || I.IT_VTOT_TRIB as T from NOTASAIDA N "
                    "join NOTASAIDAITENS I on I.NF_REGISTRO = N.NF_REGISTRO order by N.NF_NUMERO)"),
              "1:10.0000 2:20.0000 3:10.0000 4:10.0000");
    // The product row ends with the classification of the last line, together with its matching
    // short form.
    EXPECT_EQ(texto("select PR_CLASSFISCAL || '/' || PR_CLASSFISCALR from PRODUTOS where PR_CHAVE01 = 'P-X'"),
              "8471.30.12/AB");
    EXPECT_EQ(scalar("select count(*) from PRODUTOS").toInt(), 1);
}

// Spoils one detail of the sample file per case and expects a single box that names line, record
// type and position, with nothing written. Several cases fail in the second invoice, after the
// records of the first have been read, so the unchanged counts show that the whole file is undone.
TEST_F(ImportacaoNFTest, ARefusedFileWritesNothingAndStaysWhereItIs)
{
    // A stored invoice numbered 9 in series 1, so that the import's counts show any write.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO) values (500, '0001', '1', 9)");
    QStringList base = arquivoCompleto();
    // One way to spoil the file and the box it must cause. `caixa` is matched at the start of the
    // text. `tambem` is a second piece looked for anywhere in it, for messages whose middle is not
    // fixed here, such as the column limit of a duplicata.
    struct Caso {
        const char* nome;
        std::function<void(QStringList&)> estragar;
        const char* caixa;
        const char* tambem = "";  // further on in the box
    };
    // Field `campo` of line `i` replaced.
    const auto trocar = [](QStringList& l, int i, int campo, const QString& valor) {
        QStringList f = l[i].split('|');
        f[campo] = valor;
        l[i] = f.join('|');
    };
    // The position in a message is not always the index in the split line: the client's name is
    // index 3 and reported as 4, while the vehicle state is index 14 and reported as 14. Take it
    // from the message when adding a case.
    const std::vector<Caso> casos = {
        {"a blank name on line 2",
         [](QStringList& l) { l[1] = cliente("12345678000199", {{3, ""}}); },
         "Campo obrigatório para a importação: \"Nome\".\rLinha: 2. Tipo de registro: 20. Posição: 4. Cadastro de: "
         "Cliente.\rA importação será cancelada."},
        // A record type the file does not have, or one mistyped, is refused
        // at its line: the second title would otherwise be lost.
        {"a record type the file has not",
         [](QStringList& l) { l.insert(1, "77|LINHA DE OUTRO TIPO"); },
         "Tipo de registro \"77\" desconhecido. Linha: 2. Posição: 0. Campo: Tipo de registro.\rA importação será "
         "cancelada."},
        {"a mistyped record type",
         [&](QStringList& l) { trocar(l, 11, 0, "3E"); },
         "Tipo de registro \"3E\" desconhecido. Linha: 12. Posição: 0. Campo: Tipo de registro.\rA importação será "
         "cancelada."},
        // Values wider than their columns, named at their own lines although
        // the header and the titles are written at the invoice's end.
        {"an 11-character vehicle state in the header",
         [&](QStringList& l) { trocar(l, 5, 14, "SAO PAULOSP"); },
         "O valor \"SAO PAULOSP\" tem 11 caracteres; o campo aceita 2. Linha: 6. Tipo de registro: 30. Posição: 14. "
         "Campo: UF.\rA importação será cancelada."},
        {"a 40-character duplicata",
         [&](QStringList& l) { trocar(l, 9, 1, QString(40, 'D')); },
         "O valor \"DDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDDD\" tem 40 caracteres; o campo aceita ",
         "Linha: 10. Tipo de registro: 33. Posição: 1. Campo: Duplicata.\rA importação será cancelada."},
        {"a carrier's state of three letters",
         [&](QStringList& l) { trocar(l, 12, 8, "SPX"); },
         "O valor \"SPX\" tem 3 caracteres; o campo aceita 2. Linha: 13. Tipo de registro: 40. Posição: 8. Campo: "
         "UF."},
        {"a date that is none on line 12",
         [](QStringList& l) { l[11] = "33|000000123/2|00015000||||31112024"; },
         "Valor \"31112024\" inválido (data ddmmaaaa). Linha: 12. Tipo de registro: 33. Posição: 6. Campo: "
         "Vencimento.\rA importação será cancelada."},
        {"an unknown nature",
         [](QStringList& l) { l[14].replace("|5102|", "|5999|"); },
         "O conteúdo do campo \"CFOP\" não existe no cadastro de CFOP - Header da Nota.\rLinha: 15. Tipo de "
         "registro: 30. Posição: 2. Cadastro de: CFOP - Header da Nota.\rA importação será cancelada."},
        {"a second seller no record declares",
         [](QStringList& l) { l[14] = cabecalho("7", "000000124", "5", "66"); },
         "Erro : Vendedor 66 nao encontrado na base de dados. Nota Fiscal nao importada. Linha: 15. Tipo de "
         "registro: 30. Posição: 28. Campo: Vendedor 2.\rA importação será cancelada."},
        {"items after the totals",
         [](QStringList& l) { l.move(6, 8); },
         "Registro fora de ordem: o tipo 31 não pode vir depois do tipo 32. Linha: 9. Tipo de registro: 31. "
         "Posição: 0. Campo: Tipo de registro.\rA importação será cancelada."},
        {"an issuer no company has",
         [](QStringList& l) { l[0] = "10|99999999000199"; },
         "O conteúdo do campo \"CNPJ/CPF Emitente\" não existe no cadastro de Emitente.\rLinha: 1. Tipo de "
         "registro: 10. Posição: 2. Cadastro de: Emitente.\rA importação será cancelada."},
        {"a name too long for its column",
         [](QStringList& l) { l[13] = cliente("55566677000188", {{3, QString(60, 'N')}}); },
         "O valor \"", "tem 60 caracteres; o campo aceita 40. Linha: 14. Tipo de registro: 20. Posição: 4. Campo: Nome."},
    };
    // Taken once for the whole loop. A case that left rows behind would make the later ones fail
    // too, so look at the first failing name.
    const QStringList antes = fotografia();
    for (const Caso& c : casos) {
        SCOPED_TRACE(c.nome);
        // A fresh copy per case, since `estragar` changes the list in place and errors would
        // otherwise pile up.
        QStringList l = base;
        c.estragar(l);
        const QString arquivo = escrever(l);
        boxes_->clear();
        const ResultadoImportacaoNF r = importar(arquivo);
        EXPECT_FALSE(r.importado);
        EXPECT_EQ(r.RegistroImportado, 0);
        EXPECT_EQ(fotografia(), antes);
        EXPECT_TRUE(QFile::exists(arquivo));
        // The archive folder must not even be created for a refused file.
        EXPECT_FALSE(QDir(pasta_).exists("Importados"));
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_TRUE(boxes_->last().text.startsWith(QString::fromUtf8(c.caixa))) << boxes_->last().text.toStdString();
        EXPECT_TRUE(boxes_->last().text.contains(QString::fromUtf8(c.tambem))) << boxes_->last().text.toStdString();
    }
}

// The header and the titles are written when their invoice's records end;
// a refusal of the database there names the line they came from, not the
// line being read.
TEST_F(ImportacaoNFTest, ADatabaseRefusalOfAHeaderOrATitleNamesItsOwnLine)
{
    // A trigger and the start of the box it must lead to. Only the start is compared, since the
    // line and record type are what this test is about.
    const struct {
        const char* gatilho;
        const char* caixa;
    } casos[] = {
        {"create trigger TRG_TESTE_FALHA for NOTASAIDA before insert as begin if (new.NF_NUMEROPEDIDO = 'PED9') "
         "then new.NF_NUMERO = 1 / (new.NF_REGISTRO - new.NF_REGISTRO); end",
         "Linha: 6. Tipo de registro: 30.\r"},
        {"create trigger TRG_TESTE_FALHA for CLITITULOS before insert as begin if (new.TI_DUPLICATA = "
         "'000000123/2') then new.TI_PARCELA = 1 / (new.TI_REGISTRO - new.TI_REGISTRO); end",
         "Linha: 12. Tipo de registro: 33.\r"},
    };
    const QStringList antes = fotografia();
    for (const auto& c : casos) {
        SCOPED_TRACE(c.caixa);
        exec(c.gatilho);
        boxes_->clear();
        const QString arquivo = escrever(arquivoCompleto());
        // EXPECT and not ASSERT: a fatal failure would leave the test before the trigger is
        // dropped.
        EXPECT_FALSE(importar(arquivo).importado);
        // Both cases use the same trigger name, so it has to go before the next one is created.
        exec("drop trigger TRG_TESTE_FALHA");
        EXPECT_EQ(fotografia(), antes);
        ASSERT_EQ(boxes_->count(), 1);
        EXPECT_TRUE(boxes_->last().text.startsWith(QString::fromUtf8(c.caixa))) << boxes_->last().text.toStdString();
    }
}

// Covers two outcomes that do not stop an import: an invoice that is already stored and an archive
// copy that fails. Both are reported, and the rest of the file is still written.
TEST_F(ImportacaoNFTest, AHeaderAlreadyImportedIsSkippedWithItsRecordsAndTheCopyFailureKeepsTheData)
{
    // Number 1 of series 7 is stored: the file's header carrying it as its
    // sender's number is skipped with its items, totals, titles and carrier.
    exec("insert into NOTASAIDA (NF_REGISTRO, CECODEMP, NF_SERIE, NF_NUMERO, CFCODIGO) values (500, '0001', '7', 1, 1)");
    QStringList l = arquivoCompleto();
    // The number 000000001 is compared with the stored number 1 of series 7. In the unchanged file
    // it is 000000123, which is not stored, and the invoice is imported under the next free
    // number.
    l[5] = cabecalho("7", "000000001", "7", "8");
    // The archive holds a file of the same name already: the copy is refused.
    QDir().mkpath(QDir(pasta_).filePath("Importados"));
    QFile velho(QDir(pasta_).filePath("Importados/notas.txt"));
    ASSERT_TRUE(velho.open(QIODevice::WriteOnly));
    velho.close();
    const QString arquivo = escrever(l);

    const ResultadoImportacaoNF r = importar(arquivo);
    ASSERT_TRUE(r.importado) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
    EXPECT_EQ(r.notas, 1);
    // The stored row and the file's second invoice. That invoice has one item and neither titles
    // nor carrier, hence the counts of 1, 0 and 0 below.
    EXPECT_EQ(scalar("select count(*) from NOTASAIDA").toInt(), 2);
    EXPECT_EQ(scalar("select count(*) from NOTASAIDAITENS").toInt(), 1);
    EXPECT_EQ(scalar("select count(*) from CLITITULOS").toInt(), 0);
    EXPECT_EQ(scalar("select count(*) from TRANSPORTADORA").toInt(), 0);
    // Numbering goes on after the stored number 1.
    EXPECT_EQ(scalar("select NF_NUMERO from NOTASAIDA where NF_REGISTRO = " + QString::number(r.RegistroImportado)).toInt(), 2);
    EXPECT_EQ(r.detalhes.filter("ignorada").size(), 7) << r.detalhes.join('\n').toStdString();
    EXPECT_TRUE(r.detalhes.contains(QString::fromUtf8("Linha 7 (tipo de registro 31) ignorada: a nota fiscal já foi importada.")));

    EXPECT_TRUE(QFile::exists(arquivo));
    EXPECT_TRUE(r.arquivado.isEmpty());
    // The trailer's counts, the copy error and the success, in this order. The copy aims at the
    // plain name notas.txt, which is why the file created above blocks it.
    ASSERT_EQ(boxes_->count(), 3);
    EXPECT_EQ(boxes_->shown()[1].kind, MessageKind::Error);
    EXPECT_EQ(boxes_->shown()[1].text, "Erro ao copiar: " + QDir::toNativeSeparators(arquivo) + " para : " +
                                            QDir::toNativeSeparators(QDir(pasta_).filePath("Importados/notas.txt")));
    EXPECT_EQ(boxes_->shown()[2].text, "Arquivo importado com sucesso!");
}

TEST_F(ImportacaoNFTest, TheSqlLogIsOffDuringTheImportAndBackAsItWasAfterwards)
{
    const QString log = QDir(home()).filePath("Log.txt");
    const QString segunda = QString::fromLatin1(db::kSecondConnection);
    // Switched on for the second connection only, so that restoring can be told apart from simply
    // switching the log on everywhere.
    db::SqlLog::enable(segunda, log, 1234);
    const QString bom = escrever({"10|" + QString::fromLatin1(kEmitente), cliente("12345678000199"),
                                  cabecalho("1", "000000000"), linhaItem("A", "2", "00010000", "00001800"),
                                  totais("00010000", "00001800", "00010000")},
                                 "bom.txt");
    // The 60-character name does not fit its column of 40, so this import is refused. The log has
    // to be restored on that path as well as after a success.
    const QString ruim = escrever({"10|" + QString::fromLatin1(kEmitente), cliente("12345678000199", {{3, QString(60, 'N')}}),
                                   cabecalho("1", "000000000"), linhaItem("A", "2", "00010000", "00001800"),
                                   totais("00010000", "00001800", "00010000")},
                                  "ruim.txt");
    for (const QString& arquivo : {bom, ruim}) {
        importar(arquivo);
        EXPECT_TRUE(db::SqlLog::isEnabled(segunda));
        EXPECT_FALSE(db::SqlLog::isEnabled(QString::fromLatin1(db::kMainConnection)));
    }
    // Has to be checked before the query below, which creates the file.
    EXPECT_FALSE(QFile::exists(log)) << "nothing of the import was logged";
    db::DataSet q;
    q.setConnectionName(segunda);
    q.setSql("select count(*) as N from NOTASAIDA");
    q.open();
    EXPECT_TRUE(QFile::exists(log)) << "the log writes again, to its own file";
    // The setting belongs to the connection name and not to this test, so it is taken back before
    // the next test runs.
    db::SqlLog::disable(segunda);
}

// Drives the dialog as the clerk would: open, choose, show the details, start, then leave the path
// field. The steps build on one another, because the import archives the file and the later check
// needs it gone.
TEST_F(ImportacaoNFTest, TheInvoiceFormsImportButtonFindsTheDialogWhichImportsTheChosenFile)
{
    // Must come before find(), which looks the form up by its name in the registry.
    dataexchange::installDataExchangeForms();
    const ui::RegisterForms::Entry* e = ui::RegisterForms::find("TFrm_ImportacaoNF");
    ASSERT_NE(e, nullptr);
    ASSERT_TRUE(e->entryPoint.has_value());
    // The entry must take the request and result types of the invoicing side, since the invoice
    // form reaches the dialog through them.
    EXPECT_EQ(e->entryPoint->types,
              (ui::FormEntryTypes::of<invoicing::ImportacaoNotaRequest, invoicing::ImportacaoNotaResult>()));

    const QString arquivo = escrever({"10|" + QString::fromLatin1(kEmitente), cliente("12345678000199"),
                                      cabecalho("1", "000000000"), linhaItem("A", "2", "00010000", "00001800"),
                                      totais("00010000", "00001800", "00010000"), "90|5"});
    dataexchange::TFrm_ImportacaoNF f;
    QStringList pastas;
    // Replaced before the window is shown, because showing it opens the file dialog at once and a
    // real one would wait for a user. It also records the folder it was asked to start in.
    f.escolherArquivo = [&](QWidget*, const QString& pasta) {
        pastas << pasta;
        return arquivo;
    };
    f.applyRequest({pasta_});
    EXPECT_EQ(f.Edt_Arquivo->text(), pasta_);
    f.show();
    // Lets the event loop run, so that the file choice made on opening has happened before it is
    // checked.
    QTest::qWait(20);
    EXPECT_EQ(pastas, QStringList{pasta_}) << "the file dialog opens on the import folder at once";
    EXPECT_EQ(f.Edt_Arquivo->text(), arquivo);
    EXPECT_EQ(f.windowTitle(), QString::fromUtf8("Importação de Nota Fiscal"));
    EXPECT_EQ(f.width(), 442);
    // The details box starts closed with height 0. Opening it moves the progress bar from 72 to
    // 274 and the buttons from 96 to 297, and the last lines of the test close it again.
    EXPECT_EQ(f.memImportacao->height(), 0);
    EXPECT_EQ(f.gauProgresso->y(), 72);
    EXPECT_EQ(f.panBotoes->y(), 96);
    fotografar(f, "TFrm_ImportacaoNF");

    f.btnDetalhes->click();
    EXPECT_EQ(f.btnDetalhes->text(), "Detalhes <<");
    EXPECT_EQ(f.memImportacao->geometry(), QRect(8, 69, 426, 206));
    EXPECT_EQ(f.gauProgresso->y(), 274);
    EXPECT_EQ(f.panBotoes->y(), 297);
    EXPECT_GT(f.height(), 300);

    f.Btn_Iniciar->click();
    // The click returns after the import has finished, so the row can be read straight away.
    const int nota = scalar("select NF_REGISTRO from NOTASAIDA").toInt();
    EXPECT_GT(nota, 0);
    EXPECT_EQ(f.handBack().RegistroImportado, nota);
    EXPECT_EQ(f.gauProgresso->value(), f.gauProgresso->maximum());
    EXPECT_TRUE(f.memImportacao->toPlainText().startsWith("Campos vazios no arquivo:\n\nFone2 na linha 2"))
        << f.memImportacao->toPlainText().toStdString();
    EXPECT_EQ(boxes_->last().text, "Arquivo importado com sucesso!");
    fotografar(f, "TFrm_ImportacaoNF_detalhes");

    // Leaving the path for a file that is not there points to "Procurar...".
    boxes_->clear();
    f.Edt_Arquivo->setFocus();
    // The import has moved this file to the archive, so the path that was valid before now names a
    // file that is not there.
    f.Edt_Arquivo->setText(arquivo);
    f.Btn_Iniciar->setFocus();
    ASSERT_EQ(boxes_->count(), 1);
    EXPECT_EQ(boxes_->last().text, QString::fromUtf8("Arquivo indicado para importação não existe!"));
    EXPECT_TRUE(f.Btn_ProcurarArquivo->hasFocus());
    // The file dialog or a box taking the focus as the window opens is not
    // the clerk leaving the field: nothing is said.
    boxes_->clear();
    QLineEdit outraJanela;
    // The signal is sent by hand, once with a widget of another window and once with none, as when
    // the application loses the focus. The path still names a missing file, so a box would appear
    // if either counted as leaving the field.
    emit qApp->focusChanged(f.Edt_Arquivo, &outraJanela);
    emit qApp->focusChanged(f.Edt_Arquivo, nullptr);
    EXPECT_EQ(boxes_->count(), 0);
    f.btnDetalhes->click();
    EXPECT_EQ(f.memImportacao->height(), 0);
    EXPECT_EQ(f.btnDetalhes->text(), "Detalhes >>");
}

}  // namespace
}  // namespace kv::test
