#include "reportgen/CartaPersonalizada.h"

#include "common/RtfTexto.h"
#include "platform/Win1252.h"
#include "support/TestEnvironment.h"

#include <QFile>
#include <QProcess>
#include <QTextBlock>
#include <QTextDocument>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

class CartaPersonalizadaTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        exec("update EMPRESAS set EM_RAZAO = 'MATRIZ LTDA', EM_CNPJ = '12345678000195', EM_CIDADE = 'Campinas' "
             "where CECODEMP = '0001'");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, EM_CNPJ, EM_CIDADE) select '0001', 'MATRIZ LTDA', "
             "'12345678000195', 'Campinas' from RDB$DATABASE where not exists (select 1 from EMPRESAS where "
             "CECODEMP = '0001')");
        const char* clientes[] = {"(1, '0001', '00001', 'ACME LTDA', 'A', 'acme@exemplo.com.br')",
                                  "(2, '0001', '00002', 'BETA SA', 'A', null)",
                                  "(3, '0001', '00003', 'GAMA ME', 'A', null)",
                                  "(4, '0001', '00004', 'INATIVO', 'I', null)"};
        for (const char* c : clientes)
            exec(QString("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_STATUS, CL_EMAIL) "
                         "values %1")
                     .arg(c));
        exec("update CLIENTES set CL_DATACAD = '2020-01-15' where CFCODIGO = 1");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_STATUS) values "
             "(10, '0001', '00001', 'FORNECE A', 'A')");
        exec("insert into FORNECEDORES (CFCODIGO, CECODEMP, FO_REDUZIDO, FO_RAZAO, FO_STATUS) values "
             "(11, '0001', '00002', 'FORNECE I', 'I')");
    }
};

// Braces of the text are escaped in the file, as an editor writes them.
const QByteArray kModelo = "{\\rtf1\\ansi\\deff0{\\fonttbl{\\f0 Arial;}}\\f0\\fs24 {\\b Prezado} "
                           "\\{Cliente.Nome\\}\\{Cliente.Nome\\},\\par \\{Outros.DataEmissaoExtenso\\}\\par CNPJ "
                           "\\{Empresa.Cnpj\\}\\par \\{Cliente.Data{\\b Cad}\\} \\{Cliente.Email\\} "
                           "\\{Cliente.CaixaPostal\\}\\par}";

// Client letters of status "A" only, supplier letters of every status; one
// document with a letter a page, each placeholder of the table filled (two
// side by side, one split by a bold group), the unknown one kept.
TEST_F(CartaPersonalizadaTest, OneLetterAPartyOfTheRangeInOneDocument)
{
    const QList<QVariantMap> clientes = partesDaCarta(DestinatarioDaCarta::Cliente, "00001", "00099");
    ASSERT_EQ(clientes.size(), 3);
    EXPECT_EQ(partesDaCarta(DestinatarioDaCarta::Fornecedor, "00001", "00099").size(), 2);
    EXPECT_EQ(partesDaCarta(DestinatarioDaCarta::Cliente, "00002", "00002").size(), 1);

    const QDate emissao(2024, 3, 5);
    QHash<QString, QString> valores;
    for (const auto& [k, v] : valoresDaCarta(clientes[0], DestinatarioDaCarta::Cliente, emissao, "05/03/2024"))
        valores.insert(k, v);
    EXPECT_EQ(valores.value("{Outros.DataEmissaoExtenso}"), QString::fromUtf8("Campinas,5 de Março de 2024"));
    EXPECT_EQ(valores.value("{Empresa.Cnpj}"), "12.345.678/0001-95");
    EXPECT_EQ(valores.value("{Cliente.DataCad}"), "15/01/2020");
    EXPECT_EQ(valores.value("{Cliente.DataCadastro}"), "15/01/2020");
    EXPECT_EQ(valores.value("{Cliente.Email}"), "acme@exemplo.com.br");
    EXPECT_FALSE(valores.contains("{Fornecedor.Nome}"));

    const QByteArray rtf = cartasMescladas(kModelo, clientes, DestinatarioDaCarta::Cliente, emissao, "05/03/2024");
    QTextDocument d;
    lerRtf(rtf, d);
    const QString texto = d.toPlainText();
    EXPECT_TRUE(texto.contains("ACME LTDAACME LTDA,")) << texto.toStdString();
    EXPECT_TRUE(texto.contains("GAMA MEGAMA ME,"));
    EXPECT_FALSE(texto.contains("INATIVO"));
    EXPECT_EQ(texto.count(QString::fromUtf8("Campinas,5 de Março de 2024")), 3);
    EXPECT_TRUE(texto.contains("15/01/2020 acme@exemplo.com.br {Cliente.CaixaPostal}"));
    int quebras = 0;
    for (QTextBlock b = d.begin(); b.isValid(); b = b.next())
        if (b.blockFormat().pageBreakPolicy() & QTextFormat::PageBreak_AlwaysBefore) {
            ++quebras;
            EXPECT_TRUE(b.text().startsWith("Prezado")) << b.text().toStdString();
        }
    EXPECT_EQ(quebras, 2);
    // "Prezado" stays bold.
    EXPECT_TRUE(d.begin().begin().fragment().charFormat().fontWeight() >= QFont::Bold);

    const QString arquivo = home() + "/cartas.rtf";
    QFile f(arquivo);
    ASSERT_TRUE(f.open(QIODevice::WriteOnly));
    f.write(rtf);
    f.close();
    QProcess unrtf;
    unrtf.start("unrtf", {"--text", arquivo});
    ASSERT_TRUE(unrtf.waitForFinished(30000));
    const QString lido = win1252::decode(unrtf.readAllStandardOutput());
    EXPECT_EQ(lido.count("Prezado"), 3) << lido.toStdString();
    EXPECT_TRUE(lido.contains("BETA SABETA SA"));

    // Supplier letters fill the supplier's placeholders.
    const QByteArray fornecedor = cartasMescladas("{\\rtf1\\ansi \\{Fornecedor.Nome\\} \\{Cliente.Nome\\}\\par}",
                                                  partesDaCarta(DestinatarioDaCarta::Fornecedor, "00001", "00001"),
                                                  DestinatarioDaCarta::Fornecedor, emissao, "05/03/2024");
    QTextDocument df;
    lerRtf(fornecedor, df);
    EXPECT_EQ(df.toPlainText(), "FORNECE A {Cliente.Nome}");
}

}  // namespace
}  // namespace kv::reportgen
