/*
 * Tests text-mode labels from the arithmetic up to the stored data. The first tests check where a
 * label stands, how a text fits its field and what a field code yields; the page tests then
 * combine the three into lines of fixed width. The database tests store and reload models, select
 * clients through a filter, and compare the page built while reading with the page built from a
 * list. A field code such as 6 reads the key "C6" of the client's map, which ties the models, the
 * test rows and the query together.
 */
#include "PartesSalvasFixture.h"

#include "reportgen/EtiquetaTexto.h"

#include "common/Formatting.h"
#include "support/TestEnvironment.h"

#include <QFile>

#include <gtest/gtest.h>

namespace kv::reportgen {
namespace {

TEST(EtiquetaTexto, TheDefaultModelsPageAndWhereEachLabelStands)
{
    const ModeloEtiquetaTexto m;
    EXPECT_EQ(m.larguraDaLinha(), 77);
    EXPECT_EQ(m.alturaDaPagina(), 19);
    EXPECT_EQ(m.etiquetasPorPagina(), 6);
    struct Case {
        int n, pagina, coluna, linha;
    };
    const Case cases[] = {{1, 0, 2, 2}, {2, 0, 28, 2}, {3, 0, 54, 2}, {4, 0, 2, 11},
                          {6, 0, 54, 11}, {7, 1, 2, 21}, {12, 1, 54, 30}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.n);
        const LugarDaEtiqueta l = lugarDaEtiqueta(m, c.n);
        EXPECT_EQ(l.pagina, c.pagina);
        EXPECT_EQ(l.coluna, c.coluna);
        EXPECT_EQ(l.linha, c.linha);
    }
    // Two labels a page: labels 1-2 on page 0, 3-4 on 1, 5-6 on 2.
    ModeloEtiquetaTexto duas;
    // The page follows from (n - 1) / 2 in whole numbers: label 2 gives 0 and label 3 gives 1.
    duas.mLin = 1;
    duas.mCol = 2;
    QList<int> paginas;
    for (int n = 1; n <= 6; ++n)
        paginas << lugarDaEtiqueta(duas, n).pagina;
    EXPECT_EQ(paginas, (QList<int>{0, 0, 1, 1, 2, 2}));
}

// Alignment 2 is right, 3 is centre, and 0 and 1 are both left. A text too long for its field
// loses its start when right-aligned ("ABCDE" in 3 gives "CDE") and its end otherwise. An odd
// spare space when centring does not stay on one side: "AB" in 5 has 1 space before it, "ABC" in 6
// has 2.
TEST(EtiquetaTexto, TextsFitTheirFieldByAlignment)
{
    struct Case {
        const char* texto;
        int largura;
        int alinhamento;
        const char* esperado;
    };
    const Case cases[] = {
        {"AB", 5, 3, " AB  "},   {"ABC", 6, 3, "  ABC "}, {"ABCDE", 3, 2, "CDE"},  {"ABCDE", 3, 1, "ABC"},
        {"ABCDE", 3, 3, "ABC"},  {"AB", 5, 1, "AB   "},   {"AB", 5, 0, "AB   "},  {"AB", 5, 2, "   AB"},
        {"", 3, 1, "   "},       {"ABC", 3, 2, "ABC"},
    };
    for (const Case& c : cases)
        EXPECT_EQ(ajustarAoCampo(c.texto, c.largura, c.alinhamento), c.esperado)
            << c.texto << " " << c.largura << " " << c.alinhamento;
    EXPECT_EQ(legendaDoCampoEtiqueta(6), QString::fromUtf8("RAZÃO SOCIAL (CLIENTE)"));
    EXPECT_EQ(legendaDoCampoEtiqueta(21), QString::fromUtf8("EMISSÃO (NOTA FISCAL)"));
    EXPECT_EQ(legendaDoCampoEtiqueta(99), "ERRO(99). CONTATE O SUPORTE.");
}

TEST(EtiquetaTexto, FieldValuesByCode)
{
    const QVariantMap empresa{{"C3", "12345678000195"}, {"C4", "12345678909"}, {"CL_TIPO", "1"},
                              {"C6", QString::fromUtf8("Razão Ltda")}, {"C20", 1234},
                              {"C21", QDate(2024, 3, 5)}};
    // Same data, other client type: code 3 prints C3 with its 14-digit mask when CL_TIPO is 1, and
    // C4 with the 11-digit mask when it is 2.
    QVariantMap pessoa = empresa;
    pessoa["CL_TIPO"] = "2";
    OpcoesEtiquetaTexto semNota;
    semNota.variaveis = {"primeira", "segunda", "terceira", QString::fromUtf8("quarta ç")};
    // A fixed day keeps codes 106 to 110 independent of the clock.
    semNota.hoje = QDate(2026, 7, 9);
    OpcoesEtiquetaTexto comNota = semNota;
    // Codes 20 and 21 print the invoice values only with this set; without it they are blank
    // although the map holds C20 and C21.
    comNota.comNota = true;
    int seq = 0;
    struct Case {
        int codigo;
        const QVariantMap* cliente;
        const OpcoesEtiquetaTexto* opcoes;
        QString esperado;
    };
    // Codes 102 to 105 pick variaveis[code - 102], so 105 is the fourth entry, and print it in
    // capitals, accents included. Code 18 has no key in the map and yields an empty text instead
    // of an error.
    const Case cases[] = {
        {6, &empresa, &semNota, QString::fromUtf8("RAZÃO LTDA")},
        {3, &empresa, &semNota, "12.345.678/0001-95"},
        {3, &pessoa, &semNota, "123.456.789-09"},
        {20, &empresa, &semNota, ""},
        {21, &empresa, &semNota, ""},
        {20, &empresa, &comNota, "1234"},
        {21, &empresa, &comNota, "05/03/2024"},
        {102, &empresa, &semNota, "PRIMEIRA"},
        {105, &empresa, &semNota, QString::fromUtf8("QUARTA Ç")},
        {106, &empresa, &semNota, "09"},
        {107, &empresa, &semNota, "07"},
        {108, &empresa, &semNota, "2026"},
        {109, &empresa, &semNota, "07/2026"},
        {110, &empresa, &semNota, "09/07/2026"},
        {18, &empresa, &semNota, ""},
    };
    // No code in the table uses the sequence, so seq is still 0 when the checks after the loop
    // begin.
    for (const Case& c : cases)
        EXPECT_EQ(valorDoCampoEtiqueta(c.codigo, *c.cliente, *c.opcoes, seq), c.esperado) << c.codigo;
    // The sequence counts from 0, one a use.
    EXPECT_EQ(valorDoCampoEtiqueta(101, empresa, semNota, seq), "0");
    EXPECT_EQ(valorDoCampoEtiqueta(101, empresa, semNota, seq), "1");
    EXPECT_EQ(seq, 2);
}

// The rows carry no C13, which is why the page test moves its second field to code 10.
QList<QVariantMap> clientesDeTeste(int quantos)
{
    QList<QVariantMap> l;
    for (int i = 1; i <= quantos; ++i)
        l << QVariantMap{{"C6", QString::fromUtf8("CLIENTE Nº %1 AÇÃO").arg(i)},
                         {"C10", QString("RUA %1, 10").arg(i)},
                         {"C1", i}};
    return l;
}

TEST(EtiquetaTexto, ThePageOfLabels)
{
    ModeloEtiquetaTexto m;
    // The values are left, top, width, field code and alignment. Left and top count from the
    // label's own corner, so left 1 in label 1, which stands at column 2, prints at column 3.
    m.campos << CampoEtiquetaTexto{1, 1, 20, 6, 1} << CampoEtiquetaTexto{1, 2, 20, 13, 1}
             << CampoEtiquetaTexto{1, 3, 5, 101, 2};
    m.campos[1].field = 10;  // the client's own address
    OpcoesEtiquetaTexto o;
    const QStringList p = paginaDeEtiquetas(m, clientesDeTeste(7), 0, o);
    // Seven labels: the seventh on the second page, its last field at
    // line 21 + 3.
    ASSERT_EQ(p.size(), 24);
    // Lines are padded to the full width even where no label stands. The size counts characters,
    // not bytes, so an accented letter takes one column.
    for (const QString& l : p)
        EXPECT_EQ(l.size(), 77);
    // ED_LEFT 1 and ED_TOP 1 of label 1: column 3, line 3.
    EXPECT_EQ(p[2].mid(2, 20), QString::fromUtf8("CLIENTE Nº 1 AÇÃO   "));
    EXPECT_EQ(p[2].left(2), "  ");
    EXPECT_EQ(p[2].mid(28, 20), QString::fromUtf8("CLIENTE Nº 2 AÇÃO   "));
    EXPECT_EQ(p[2].mid(54, 20), QString::fromUtf8("CLIENTE Nº 3 AÇÃO   "));
    EXPECT_EQ(p[11].mid(2, 12), QString::fromUtf8("CLIENTE Nº 4"));
    EXPECT_EQ(p[21].mid(2, 12), QString::fromUtf8("CLIENTE Nº 7"));
    EXPECT_EQ(p[4].mid(2, 5), "    0");  // the sequence, right-aligned
    EXPECT_EQ(p[23].mid(2, 5), "    6");

    // The page as it is printed, accents removed.
    QStringList semAcentos;
    for (const QString& l : p)
        semAcentos << RemoverAcentos(l);
    QFile f(QStringLiteral(KV_REPORTGEN_GOLDEN_DIR "/etiquetas-texto-padrao.txt"));
    // With the variable set the expected file is rewritten from the current output and the test
    // ends here, so the checks below do not run in that mode.
    if (qEnvironmentVariableIsSet("KORVANE_WRITE_GOLDEN")) {
        ASSERT_TRUE(f.open(QIODevice::WriteOnly | QIODevice::Truncate));
        f.write((semAcentos.join("\n") + "\n").toUtf8());
        GTEST_SKIP() << "written " << f.fileName().toStdString();
    }
    ASSERT_TRUE(f.open(QIODevice::ReadOnly));
    EXPECT_EQ(semAcentos.join("\n") + "\n", QString::fromUtf8(f.readAll()));

    // Two blank labels first: the first client on label 3; the blank labels
    // write nothing.
    const QStringList pulando = paginaDeEtiquetas(m, clientesDeTeste(1), 2, o);
    ASSERT_EQ(pulando.size(), 5);
    EXPECT_EQ(pulando[2].left(54).trimmed(), "");
    EXPECT_EQ(pulando[2].mid(54, 12), QString::fromUtf8("CLIENTE Nº 1"));

    // No label a page: refused naming the input.
    m.mLin = 0;
    try {
        paginaDeEtiquetas(m, clientesDeTeste(1), 0, o);
        ADD_FAILURE() << "no refusal";
    } catch (const RecusaDaEtiqueta& e) {
        EXPECT_TRUE(e.mensagem().contains("Etq.p/Pag.")) << e.what();
    }
}

// A separate suite name is needed: GoogleTest does not allow TEST and TEST_F under the same one.
class EtiquetaTextoBancoTest : public PartesSalvasTest {};

// The model store: unique names, saving twice writes the same fields under
// new keys, deleting leaves the fields; the client query with its values
// bound over a fixture of three clients.
TEST_F(EtiquetaTextoBancoTest, StoresModelsAndSelectsTheClients)
{
    ModelosEtiquetaTexto store;
    ModeloEtiquetaTexto m;
    m.nome = "padrao";
    m.mCol = 2;
    m.campos << CampoEtiquetaTexto{3, 2, 12, 6, 3} << CampoEtiquetaTexto{3, 3, 10, 17, 2};
    const int id = store.gravar(m);
    const ModeloEtiquetaTexto lido = *store.carregar("PADRAO");
    EXPECT_EQ(lido.nome, "PADRAO");
    EXPECT_EQ(lido.registro, id);
    EXPECT_EQ(lido.campos, m.campos);
    EXPECT_EQ(lido.mCol, 2);
    const QString chaves = "select list(ED_REGISTRO) from ETIQUETA_DETALHE where FK_ET_REGISTRO = %1";
    const QString antes = scalar(chaves.arg(id)).toString();
    // lido carries its registro, so saving it keeps the key and replaces the field rows. A model
    // without one, like outro below, counts as new and is refused when its name differs from a
    // stored one only in letter case.
    EXPECT_EQ(store.gravar(lido), id);
    EXPECT_EQ(store.carregar("PADRAO")->campos, m.campos);
    EXPECT_NE(scalar(chaves.arg(id)).toString(), antes);
    EXPECT_EQ(scalar(QString("select count(*) from ETIQUETA_DETALHE where FK_ET_REGISTRO = %1").arg(id)).toInt(), 2);

    ModeloEtiquetaTexto outro;
    outro.nome = "Padrao";
    EXPECT_THROW(store.gravar(outro), RecusaDaEtiqueta);
    EXPECT_EQ(store.nomes(), QStringList{"PADRAO"});
    store.excluir(id);
    EXPECT_TRUE(store.nomes().isEmpty());
    EXPECT_EQ(scalar("select count(*) from ETIQUETA_DETALHE").toInt(), 2);

    const int acme = clienteSalvo("0001", "00012",
                                  {{"CL_RAZAO", "ACME LTDA"}, {"CL_ENDERECO", "RUA A"}, {"CL_NUMERO", "10"},
                                   {"CL_COMPLEMENTO", "SALA 2"}});
    // The delivery address differs from the client's own, so C13 cannot pass by reading the wrong
    // one. The null complement must leave no trace: "AV. ENTREGA 5" ends without a space.
    alterarEntrega(acme, {{"CG_ENDERECO", "AV. ENTREGA"}, {"CG_NUMERO", "5"}, {"CG_COMPLEMENTO", QVariant()},
                          {"CG_CONTATO", "MARIA"}});
    // Each of these two clients fails one condition of the filter: 00099 lies above the range's
    // end 00050, and 00013 is in range but belongs to company 0002.
    clienteSalvo("0001", "00099", {{"CL_RAZAO", "FORA DA FAIXA"}});
    clienteSalvo("0002", "00013", {{"CL_RAZAO", "OUTRA EMPRESA"}, {"CL_TIPO", "2"}});
    FiltroEtiquetaTexto f;
    f.empresa = "0001";
    f.clienteInicial = "00001";
    f.clienteFinal = "00050";
    const ConsultaEtiquetaTexto c = consultaEtiquetaTexto(f);
    EXPECT_FALSE(c.sql.contains("0001")) << c.sql.toStdString();  // bound, never pasted
    const QList<QVariantMap> clientes = clientesEtiquetaTexto(f);
    ASSERT_EQ(clientes.size(), 1);
    EXPECT_EQ(clientes[0].value("C6").toString(), "ACME LTDA");
    EXPECT_EQ(clientes[0].value("C10").toString(), "RUA A 10 SALA 2");
    EXPECT_EQ(clientes[0].value("C13").toString(), "AV. ENTREGA 5");
    EXPECT_EQ(clientes[0].value("C18").toString(), "MARIA");
    EXPECT_FALSE(clientes[0].contains("C20"));
    // A quote in a code reaches the engine as a value.
    f.empresa = "00'1";
    EXPECT_TRUE(clientesEtiquetaTexto(f).isEmpty());
    // Without a company the filter spans both, and the wider range takes in 00099, so all three
    // clients come back.
    f.empresa.clear();
    f.clienteFinal = "99999";
    EXPECT_EQ(clientesEtiquetaTexto(f).size(), 3);
}

// The page laid out while the clients are read is the page of their rows
// read whole: across a page break, after blank labels, with the sequence.
TEST_F(EtiquetaTextoBancoTest, ThePageLaidOutWhileReadingIsThePageOfTheRowsReadWhole)
{
    // Seven clients exceed the six labels of a page, so both rounds cross a page break; with two
    // blank labels the last client lands on label 9.
    for (int c = 1; c <= 7; ++c)
        clienteSalvo("0001", QString("%1").arg(c, 5, 10, QLatin1Char('0')),
                     {{"CL_RAZAO", QString::fromUtf8("CLIENTE %1 AÇÃO").arg(c)}, {"CL_ENDERECO", "RUA A"},
                      {"CL_NUMERO", QString::number(c)}});
    ModeloEtiquetaTexto m;
    m.campos << CampoEtiquetaTexto{1, 1, 20, 6, 1} << CampoEtiquetaTexto{1, 2, 20, 10, 1}
             << CampoEtiquetaTexto{1, 3, 5, 101, 2} << CampoEtiquetaTexto{8, 3, 6, 102, 1};
    FiltroEtiquetaTexto f;
    f.empresa = "0001";
    OpcoesEtiquetaTexto o;
    o.variaveis = {"lote"};
    for (const int pular : {0, 2}) {
        SCOPED_TRACE(pular);
        const QStringList lida = paginaDeEtiquetas(m, f, pular, o);
        // Both calls share the options and still agree on the sequence field, so the count starts
        // again at 0 for each page call.
        EXPECT_EQ(lida, paginaDeEtiquetas(m, clientesEtiquetaTexto(f), pular, o));
        // Two equally empty pages would also compare equal; finding the last client rules that
        // out.
        EXPECT_TRUE(lida.join("\n").contains(QString::fromUtf8("CLIENTE 7 AÇÃO"))) << lida.join("\n").toStdString();
    }
    m.mLin = 0;
    EXPECT_THROW(paginaDeEtiquetas(m, f, 0, o), RecusaDaEtiqueta);
}

}  // namespace
}  // namespace kv::reportgen
