// A stored text report with two break levels (clients joined on the title's
// client, due month) over 10k and 100k receivable titles, printed to a text
// print file: the engine's checked statement in its read-only transaction,
// titles, totals and detail lines. Beside the bare driver running the same
// statement and writing each line with PadR.
// Also the XML definitions: clients' labels over 10k and 100k clients written
// as text, and a report with one secondary (two contacts a client) over 1k
// and 10k clients, beside the driver running the same statements with the
// secondary prepared once.
// And a generated report: a data source over the titles and a template with
// a detail band, over 10k and 100k titles to PDF, beside the driver running
// the same statement and Qt's PDF writer drawing the same texts.
// And text labels: the clients of a company on a text label model of three
// columns, over 10k and 100k clients, the page laid out as they are read and
// written as print lines, beside the driver running the same statement and
// a plain loop writing each label's lines.

#include "support/BenchDatabase.h"

#include "common/Formatting.h"
#include "common/TConfigurarImpressora.h"
#include "platform/MessageService.h"
#include "reportgen/ReportDefinitionStore.h"
#include "reportgen/TfrmGeradorRelatorios.h"
#include "reportgen/XmlDocument.h"
#include "reportgen/XmlReportLayout.h"
#include "reportgen/EtiquetaTexto.h"
#include "reportgen/ExecucaoDoModelo.h"
#include "common/TextPrinter.h"
#include "reportgen/RelatorioDoModelo.h"
#include "reportgen/TDaMoEtiqueta.h"
#include "db/Connection.h"
#include "ui/BandedReport.h"
#include "ui/ReportDataSource.h"

#include <QPainter>
#include <QPdfWriter>

#include <QDateTime>
#include <QFile>
#include <QHash>
#include <QImage>
#include <QSqlError>
#include <QSqlQuery>

#include <benchmark/benchmark.h>

namespace {

// Titles are dealt out to these clients in turn, so 10000 titles give 20 to each client and 100000
// give 200. Both fixture sizes are multiples of 500, which keeps the client groups of the report
// equal in size.
constexpr int kClientes = 500;

// Returns the file of a database with the given number of titles. The static hash keeps the name
// for each size, so a benchmark and its twin read the same file and the fixture is asked for once
// per size in a run.
QString reportDatabase(int titulos)
{
    static QHash<int, QString> files;
    if (files.contains(titulos))
        return files.value(titulos);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("reportgen-%1").arg(titulos), [titulos](QSqlDatabase db) {
            // All the inserts share one transaction, so that 100000 rows do not cost a commit
            // each.
            kv::bench::inTransaction(db, [&] {
                QSqlQuery cliente(db), titulo(db);
                cliente.prepare("insert into CLIENTES (CFCODIGO, CECODEMP, CL_TIPO, CL_RAZAO) values (?, '0001', "
                                "'1', ?)");
                for (int c = 1; c <= kClientes; ++c) {
                    cliente.bindValue(0, c);
                    // The number is padded to five digits, client 7 being CLIENTE 00007, so the
                    // names sort in the same order as the codes.
                    cliente.bindValue(1, QStringLiteral("CLIENTE %1").arg(c, 5, 10, QLatin1Char('0')));
                    if (!cliente.exec())
                        kv::bench::fail("client: " + cliente.lastError().text());
                }
                titulo.prepare("insert into CLITITULOS (TI_REGISTRO, CECODEMP, CFCODIGO, TI_DTAVENCIMENTO, "
                               "TI_VLRTITULO) values (?, '0001', ?, ?, ?)");
                for (int t = 1; t <= titulos; ++t) {
                    titulo.bindValue(0, t);
                    // The remainder is 0 to 499, so adding 1 gives a code that exists in CLIENTES:
                    // title 499 goes to client 500 and title 500 to client 1. The left join of the
                    // report therefore finds a client for every title.
                    titulo.bindValue(1, 1 + t % kClientes);
                    // Due dates fall on the first day of a month. Since titles of one client are
                    // 500 apart and 500 % 12 is 8, each client gets three distinct months: client
                    // 2 has titles 1, 501 and 1001, due in February, October and June. These are
                    // the groups of the second break level.
                    titulo.bindValue(2, QDateTime(QDate(2026, 1 + t % 12, 1), QTime(0, 0)));
                    // Amounts run from 10 to 1009, so the totals are sums of whole numbers: title
                    // 1 is worth 11 and title 1000 is worth 10.
                    titulo.bindValue(3, 10.0 + t % 1000);
                    if (!titulo.exec())
                        kv::bench::fail("title: " + titulo.lastError().text());
                }
            });
        });
    files.insert(titulos, file);
    return file;
}

// StoredReport compares this text character by character with the engine's statement, so the line
// breaks count too. A change to the fields, tables or levels in definicao() that alters the
// statement must be made here as well. The twin reads columns 0 to 3 by position, so their order
// matters to it.
const char kSelect[] = "Select \nCLITITULOS.CFCODIGO,\nCLITITULOS.TI_REGISTRO,\nCLITITULOS.TI_DTAVENCIMENTO,\n"
                       "CLITITULOS.TI_VLRTITULO,\nCLIENTES.CL_RAZAO\nFrom CLITITULOS CLITITULOS\n"
                       "left join CLIENTES CLIENTES on (CLITITULOS.CFCODIGO = CLIENTES.CFCODIGO)\n"
                       "Order by CLIENTES.CFCODIGO,CLITITULOS.TI_DTAVENCIMENTO";

// Stores the two dictionary tables and the report definition in the open main database, and
// returns the key that StoredReport puts in Registro. The caller empties AARELATORIO and AATABELAS
// first, so the definition is built afresh on a reused fixture.
int definicao()
{
    using G = kv::reportgen::GravacaoDoGerador;
    G::TabelaDoDicionario t;
    t.arquivo = QStringLiteral("CLITITULOS");
    t.campos = {{QStringLiteral("CFCODIGO"), QStringLiteral("CLIENTE"), QStringLiteral("N"), QStringLiteral("N"), 6, 0},
                {QStringLiteral("TI_REGISTRO"), QStringLiteral("TITULO"), QStringLiteral("N"), QStringLiteral("N"), 8, 0},
                {QStringLiteral("TI_DTAVENCIMENTO"), QStringLiteral("VENCIMENTO"), QStringLiteral("D"),
                 QStringLiteral("N"), 10, 0},
                {QStringLiteral("TI_VLRTITULO"), QStringLiteral("VALOR"), QStringLiteral("N"), QStringLiteral("S"), 10, 2}};
    G::gravarTabela(t);
    G::TabelaDoDicionario c;
    c.arquivo = QStringLiteral("CLIENTES");
    c.campos = {{QStringLiteral("CFCODIGO"), QStringLiteral("CODIGO"), QStringLiteral("N"), QStringLiteral("N"), 6, 0},
                {QStringLiteral("CL_RAZAO"), QStringLiteral("RAZAO"), QStringLiteral("A"), QStringLiteral("N"), 40, 0}};
    G::gravarTabela(c);
    kv::reportgen::DefinicaoDoRelatorio d;
    d.codigo = 1;
    d.descricao = QStringLiteral("TITULOS POR CLIENTE");
    d.modo = d.tipo = d.separador = d.padrao = d.modelo = d.forma = QStringLiteral("1");
    d.linhasDetalhe = 60;
    d.sistema = QStringLiteral("KVMARLO");
    // This count goes with the two entries of niveis filled below. Their fields, client code and
    // then due date, are also the Order by of kSelect, which brings the rows of a group together.
    d.quebras = 2;
    d.niveis[0] = {QStringLiteral("CLIENTES"), QStringLiteral("CFCODIGO"), true, true, QStringLiteral("1"), {}, {}};
    d.niveis[1] = {{}, {}, true, true, QStringLiteral("0"), QStringLiteral("CLITITULOS"), QStringLiteral("TI_DTAVENCIMENTO")};
    // Builds one report item. An item that is summed also gets a mask with two decimals; the
    // others leave both mask members at their defaults.
    const auto item = [](int linha, int coluna, const char* arquivo, const char* campo, int tamanho, const char* titulo,
                         const char* quebra, bool soma) {
        kv::reportgen::ItemDoRelatorio it;
        it.linha = linha;
        it.coluna = coluna;
        it.arquivo = QLatin1String(arquivo);
        it.campo = QLatin1String(campo);
        it.tamanho = tamanho;
        it.titulo = QLatin1String(titulo);
        it.titQuebra = QLatin1String(quebra);
        it.soma = soma;
        if (soma) {
            it.mascara = QStringLiteral("3");
            it.mascaraDes = QStringLiteral("###,###,###,##0.00");
        }
        return it;
    };
    // Each column starts after the end of the one before, plus a blank: 1 + 6 + 1 = 8, 8 + 8 + 1 =
    // 17, 17 + 10 + 1 = 28. The twin pads its line to the same widths, so a change here belongs
    // there too.
    d.itens = {item(1, 1, "CLITITULOS", "CFCODIGO", 6, "CLIENTE", "", false),
               item(1, 8, "CLITITULOS", "TI_REGISTRO", 8, "TITULO", "", false),
               item(1, 17, "CLITITULOS", "TI_DTAVENCIMENTO", 10, "VENCIMENTO", "2", false),
               item(1, 28, "CLITITULOS", "TI_VLRTITULO", 14, "VALOR", "", true),
               item(1, 44, "CLIENTES", "CL_RAZAO", 20, "CLIENTE: ", "1", false)};
    return G::gravarRelatorio(d);
}

// Common setup of the stored report and its twin. It opens the fixture as the main database, makes
// every message answer itself with its default button so that a run does not wait for a user, and
// saves a printer setup whose path is the given file.
void configurar(const QString& file, const QString& destino)
{
    kv::bench::openMain(file);
    kv::MessageService::setAnswerer([](const kv::MessageRequest& r) { return r.defaultButton; });
    kv::TConfigurarImpressora c;
    c.Tipo = QStringLiteral("1");
    c.Linhas = 66;
    c.Porta = QStringLiteral("1");
    c.PathImpressora = destino;
    c.Gravar();
}

// Times the whole path of a stored report. The fixture, printer setup and definition are prepared
// outside the loop; each iteration makes a new engine, loads the definition by its key, starts it
// and prints, so loading is part of the measured time.
void StoredReport(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/relatorio.prn");
    configurar(reportDatabase(titulos), destino);
    // The fixture file may already hold a definition from an earlier use, so both tables are
    // cleared before definicao() writes them again.
    kv::bench::mustExec(kv::bench::mainDatabase(), QStringLiteral("delete from AARELATORIO"));
    kv::bench::mustExec(kv::bench::mainDatabase(), QStringLiteral("delete from AATABELAS"));
    const int registro = definicao();
    for (auto _ : state) {
        kv::reportgen::TfrmGeradorRelatorios g;
        g.Registro = registro;
        g.CarregarRelatorio();
        g.IniciarRelatorio();
        if (!g.Executar(QString(), QStringLiteral("N"))) {
            state.SkipWithError("nothing printed");
            return;
        }
        // The comparison with the twin only means something when both run the same statement. A
        // difference ends the benchmark with an error instead of giving a time.
        if (g.sql() != QLatin1String(kSelect)) {
            state.SkipWithError("another statement than the twin's");
            return;
        }
    }
}

// The lower bound for StoredReport: the same statement in a transaction and one padded line per
// title, with no breaks and no totals. The statement is prepared once, before the loop, and
// executed again in each iteration.
void StoredReport_Bare(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/bare.prn");
    configurar(reportDatabase(titulos), destino);
    QSqlDatabase db = kv::bench::mainDatabase();
    QSqlQuery q(db);
    // Forward-only mode lets the driver drop rows already read instead of caching them. It has to
    // be set before the statement is executed.
    q.setForwardOnly(true);
    q.prepare(QLatin1String(kSelect));
    for (auto _ : state) {
        QFile f(destino);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        db.transaction();
        if (!q.exec())
            kv::bench::fail(q.lastError().text());
        int linhas = 0;
        while (q.next()) {
            // The widths 6, 8, 10 and 14 with single blanks between them make 41 characters, and
            // the fields start at columns 1, 8, 17 and 28 as in definicao(). The client's name,
            // column 4 of the statement, is fetched but not written.
            const QString linha = kv::PadR(q.value(0).toString(), 6) + QLatin1Char(' ') +
                                  kv::PadR(q.value(1).toString(), 8) + QLatin1Char(' ') +
                                  kv::PadR(q.value(2).toDate().toString(QStringLiteral("dd/MM/yyyy")), 10) +
                                  QLatin1Char(' ') + kv::PadL(QString::number(q.value(3).toDouble(), 'f', 2), 14);
            f.write(linha.toLatin1() + "\r\n");
            ++linhas;
        }
        db.commit();
        // Guards against timing a short read: a statement that fails halfway or a fixture of
        // another size would otherwise look like a fast run.
        if (linhas != titulos) {
            state.SkipWithError("not every title was read");
            return;
        }
    }
}

// The XML definitions: clients' labels (3 x 10 a page) written as text, and
// a report of one page a client with its contacts as detail rows.
QString xmlDatabase(int clientes)
{
    // The file name is kept per number of clients, so the labels and the report with a secondary
    // share one fixture when they ask for the same size, as both do for 10000.
    static QHash<int, QString> files;
    if (files.contains(clientes))
        return files.value(clientes);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("reportgen-xml-%1").arg(clientes), [clientes](QSqlDatabase db) {
            kv::bench::inTransaction(db, [&] {
                QSqlQuery cliente(db), contato(db);
                cliente.prepare("insert into CLIENTES (CFCODIGO, CECODEMP, CL_RAZAO) values (?, '0001', ?)");
                contato.prepare("insert into CLICONTATOS (CFCODIGO, CC_REGISTRO, CC_NOME) values (?, ?, ?)");
                for (int c = 1; c <= clientes; ++c) {
                    cliente.bindValue(0, c);
                    cliente.bindValue(1, QStringLiteral("CLIENTE %1").arg(c, 6, 10, QLatin1Char('0')));
                    if (!cliente.exec())
                        kv::bench::fail("client: " + cliente.lastError().text());
                    // Contacts are numbered 1 and 2 within each client, so 10000 clients have
                    // 20000 contacts. The labels do not read them.
                    for (int k = 1; k <= 2; ++k) {
                        contato.bindValue(0, c);
                        contato.bindValue(1, k);
                        contato.bindValue(2, QStringLiteral("CONTATO %1").arg(k));
                        if (!contato.exec())
                            kv::bench::fail("contact: " + contato.lastError().text());
                    }
                }
            });
        });
    files.insert(clientes, file);
    return file;
}

// Puts together the XML of either definition from three shared pieces: the page setup, a component
// template and the master table. With etiquetas it gives a grid of 3 columns by 10 rows holding
// the client's name; without it, a page with a header, a detail band and a secondary table.
QString definicaoXml(bool etiquetas)
{
    // The width of 80 and, for the report, the height of 20 are the same figures as kLarguraPagina
    // and kAlturaPagina, with which the twin rebuilds the page. The labels use a height of 30.
    const QString conf = QStringLiteral(
        "<Configuracao NomRel=\"X\" TipImp=\"0\" UnPadrao=\"3\" Comp=\"False\" Papel=\"9\" Largura=\"80\" "
        "Altura=\"%1\" Esquerda=\"0\" Direita=\"0\" Superior=\"0\" Inferior=\"0\" TotCompMaster=\"0\" "
        "TotSec=\"1\" Banco=\"\" Servidor=\"\" LocRel=\"\" Etiqueta=\"%2\">")
                             .arg(etiquetas ? "30" : "20", etiquetas ? "True" : "False");
    // The first placeholder appears twice, so 0001 gives both the element name Componente0001 and
    // the name C0001. The six values are passed in one call to arg, which replaces them together,
    // so a percent sign inside a value is not taken for a placeholder.
    const QString campo = QStringLiteral(
        "<Componente%1 TipComp=\"DBRotulo\" IDTab=\"0\" IDCamp=\"0\" Formato=\"\" NomCamp=\"%2\" TipTab=\"%3\" "
        "NomTab=\"%4\" Nome=\"C%1\" Tamanho=\"20\" Superior=\"%5\" Esquerda=\"1\" Comp=\"False\" Local=\"%6\" "
        "ShowLay=\"\" Alinhamento=\"0\"/>");
    // CFCODIGO is selected although no component prints it: the relation of the secondary table
    // refers to it by name. The twin reads the same two columns, code first and name second.
    const QString mestre = QStringLiteral(
        "<Mestre NomTab=\"CLIENTES\" DescTab=\"\" Distinct=\"False\"><Campos Total=\"2\"><Campo001 "
        "NomCamp=\"CFCODIGO\" DescCamp=\"\"/><Campo002 NomCamp=\"CL_RAZAO\" DescCamp=\"\"/></Campos>"
        "<Complementares Total=\"0\"/></Mestre>");
    if (etiquetas)
        return QStringLiteral("<Tabulador Tipo=\"Layout\">") + mestre + QStringLiteral("<Layout>") + conf +
               QStringLiteral("<Coluna Tamanho=\"0\" Total=\"3\"/><Linha Tamanho=\"0\" Total=\"10\"/>"
                              "<Componentes Total=\"1\">") +
               campo.arg(QStringLiteral("0001"), QStringLiteral("CL_RAZAO"), QStringLiteral("M"),
                         QStringLiteral("CLIENTES"), QStringLiteral("1"), QStringLiteral("CORPO")) +
               QStringLiteral("</Componentes></Configuracao></Layout></Tabulador>");
    return QStringLiteral("<Tabulador Tipo=\"Layout\">") + mestre +
           QStringLiteral("<Secundarias Total=\"1\"><Secundaria001 NomTab=\"CLICONTATOS\" Apelido=\"\"><Campos "
                          "Total=\"1\"><Campo001 NomCamp=\"CC_NOME\" DescCamp=\"\"/></Campos><Complementares "
                          "Total=\"0\"/><Relacionamentos Total=\"1\"><Relacionamento01 Rel=\":CFCODIGO=CFCODIGO\"/>"
                          "</Relacionamentos></Secundaria001></Secundarias><Layout>") +
           conf +
           QStringLiteral("<Cabecalho Imprime=\"True\" Tamanho=\"2\"/><Detalhe Imprime=\"True\" Tamanho=\"1\" "
                          "Indice=\"0\" NomTab=\"CLICONTATOS\"/><Componentes Total=\"2\">") +
           campo.arg(QStringLiteral("0001"), QStringLiteral("CL_RAZAO"), QStringLiteral("M"), QStringLiteral("CLIENTES"),
                     QStringLiteral("1"), QString::fromUtf8("CABEÇARIO")) +
           campo.arg(QStringLiteral("0002"), QStringLiteral("CC_NOME"), QStringLiteral("S"),
                     QStringLiteral("CLICONTATOS"), QStringLiteral("3"), QStringLiteral("DETALHE")) +
           QStringLiteral("</Componentes></Configuracao></Layout></Tabulador>");
}

// Shared body of the two XML benchmarks. The document is built and parsed once, outside the loop;
// each iteration loads the configuration, opens the tables and prints every page to the text file,
// in that order.
void XmlDefinition(benchmark::State& state, bool etiquetas)
{
    const int clientes = int(state.range(0));
    kv::bench::openMain(xmlDatabase(clientes));
    kv::MessageService::setAnswerer([](const kv::MessageRequest& r) { return r.defaultButton; });
    const kv::reportgen::ElementoXml doc = kv::reportgen::lerDocumentoXml(definicaoXml(etiquetas).toUtf8());
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/xml.txt");
    for (auto _ : state) {
        // Declared before the report that holds its address, so it is destroyed after it.
        QImage folha;
        kv::reportgen::TRelConf r(&folha);
        r.CarregarConfiguracao(doc);
        // The condition and order use the alias m of the master table, and the twin writes the
        // same ones into its own statement. Without the order the two files could list clients
        // differently.
        r.AbrirTabelas(doc, QStringLiteral("m.CECODEMP = '0001' order by m.CFCODIGO"));
        r.ImprimirTodas(destino);
        // Labels fill 30 to a page, rounded up: 10000 clients need (10000 + 29) / 30 = 334 pages,
        // the last one partly filled. The report has one page for each client.
        const int esperadas = etiquetas ? (clientes + 29) / 30 : clientes;
        if (r.TotalPaginas() != esperadas) {
            state.SkipWithError("pages missing");
            return;
        }
    }
}

void XmlLabels(benchmark::State& state)
{
    XmlDefinition(state, true);
}

void XmlReportWithSecondary(benchmark::State& state)
{
    XmlDefinition(state, false);
}

// The twins: the same statements through the driver, the secondary prepared
// once; the labels each name as a padded line, the report with the
// secondary each client's whole page, the same bytes as the program's
// file.
constexpr int kLarguraPagina = 80;
// Both constants must agree with Largura and Altura in definicaoXml(false). With the line ends, a
// page is 20 * (80 + 2) = 1640 bytes.
constexpr int kAlturaPagina = 20;

// Shared body of the two XML twins. One query walks the clients and, for the report only, a second
// one is executed again for each client with a new code. Both read inside one transaction, and the
// text goes straight to the file.
void XmlDefinition_Bare(benchmark::State& state, bool etiquetas)
{
    const int clientes = int(state.range(0));
    kv::bench::openMain(xmlDatabase(clientes));
    QSqlDatabase db = kv::bench::mainDatabase();
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/xml-bare.txt");
    for (auto _ : state) {
        QFile f(destino);
        f.open(QIODevice::WriteOnly | QIODevice::Truncate);
        db.transaction();
        QSqlQuery m(db), s(db);
        m.setForwardOnly(true);
        s.setForwardOnly(true);
        m.exec(QStringLiteral("Select m.CFCODIGO, m.CL_RAZAO From CLIENTES m where m.CECODEMP = '0001' order by "
                              "m.CFCODIGO"));
        // Prepared once per iteration and then only rebound, so 10000 clients cost 10000
        // executions but a single prepare. The alias m here belongs to the contacts and has
        // nothing to do with the master's m.
        s.prepare(QStringLiteral("Select m.CC_NOME from CLICONTATOS m Where (? = m.CFCODIGO)"));
        int linhas = 0;
        while (m.next()) {
            if (etiquetas) {
                // Each name goes on a line of its own, 20 wide like the component's Tamanho, and
                // is not arranged in three columns. The twin therefore measures reading and
                // writing without any page layout.
                f.write(kv::PadR(m.value(1).toString(), 20).toLatin1() + "\r\n");
            } else {
                // A client's page as the report prints it: the name on the
                // header's first line, its second blank, a contact a line
                // below it, blank lines to the page's end, every line as
                // wide as the page.
                QByteArray pagina;
                // Reserves the full 1640 bytes, so the page does not grow by repeated reallocation
                // while its lines are added.
                pagina.reserve(kAlturaPagina * (kLarguraPagina + 2));
                const auto linha = [&pagina](const QString& texto) {
                    pagina += kv::PadR(texto, kLarguraPagina).toLatin1();
                    pagina += "\r\n";
                };
                linha(m.value(1).toString());
                linha(QString());
                s.bindValue(0, m.value(0));
                s.exec();
                // Starts at 2 for the name and the blank line already added. With two contacts it
                // reaches 4, and the loop below adds 16 blank lines to complete the 20.
                int escritas = 2;
                while (s.next()) {
                    linha(s.value(0).toString());
                    ++escritas;
                }
                for (; escritas < kAlturaPagina; ++escritas)
                    linha(QString());
                f.write(pagina);
            }
            ++linhas;
        }
        db.commit();
        if (linhas != clientes) {
            state.SkipWithError("not every client was read");
            return;
        }
    }
}

void XmlLabels_Bare(benchmark::State& state)
{
    XmlDefinition_Bare(state, true);
}

void XmlReportWithSecondary_Bare(benchmark::State& state)
{
    XmlDefinition_Bare(state, false);
}

// The generated report: a source over the titles, ordered by the title.
struct FonteDoBanco {
    // Key of the data source stored in the database; GeneratedReport hands it to the model as
    // fonteId.
    int fonte = 0;
    // The template stays in memory and is passed directly to the report builder, so it is not read
    // back from the database.
    kv::reportgen::ModeloDeDesenho desenho;
};

// Stores a data source over CLITITULOS and builds a matching one-band template. It needs the main
// connection open already. The fields are added in the order in which kSelectGerado lists them,
// and the template refers to them by the same names.
FonteDoBanco fonteGerada()
{
    kv::reportgen::TDaMoEtiqueta m(QString::fromLatin1(kv::db::kMainConnection));
    kv::bench::mustExec(kv::bench::mainDatabase(), QStringLiteral("delete from RB_ITEM"));
    FonteDoBanco f;
    f.fonte = m.novaChaveDeFonte();
    m.adicionarTabela(f.fonte, QStringLiteral("CLITITULOS"));
    for (const char* c : {"TI_REGISTRO", "CFCODIGO", "TI_VLRTITULO"})
        m.adicionarCampo(f.fonte, QStringLiteral("CLITITULOS"), QLatin1String(c));
    m.gravarOrdem(f.fonte, QStringLiteral("CLITITULOS"), QStringLiteral("TI_REGISTRO"), true, 1);
    m.salvarFonte(f.fonte, QStringLiteral("Titulos"));
    // The band is 5 high and its items are 40 wide, placed at 0, 45 and 90, which leaves a gap of
    // 5 between them. The twin draws with the same row step and the same 45 between columns,
    // taking them as millimetres.
    kv::reportgen::BandaDoDesenho detalhe{kv::reportgen::BandaDoDesenho::Tipo::Detalhe, 5, {}, {}};
    double x = 0;
    for (const char* c : {"TI_REGISTRO", "CFCODIGO", "TI_VLRTITULO"}) {
        kv::reportgen::ItemDoDesenho it;
        it.tipo = kv::reportgen::ItemDoDesenho::Tipo::Campo;
        it.campo = QLatin1String(c);
        it.area = QRectF(x, 0, 40, 5);
        x += 45;
        detalhe.itens << it;
    }
    f.desenho.bandas << detalhe;
    return f;
}

// The twin's copy of the statement for the source made by fonteGerada(). No check compares the two
// here, unlike kSelect, so a change to the fields or the order there has to be repeated by hand.
const char kSelectGerado[] = "SELECT\r\nCLITITULOS.TI_REGISTRO, \r\nCLITITULOS.CFCODIGO, \r\nCLITITULOS.TI_VLRTITULO"
                             "\r\nFROM\r\nCLITITULOS\r\nORDER BY\r\nCLITITULOS.TI_REGISTRO";

// Times the generated report from query to PDF. The source and template are made before the loop;
// each iteration runs the model, turns its rows into maps, feeds them to the banded report and
// saves the file.
void GeneratedReport(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(reportDatabase(titulos));
    const FonteDoBanco f = fonteGerada();
    kv::reportgen::TDaMoEtiqueta m(QString::fromLatin1(kv::db::kMainConnection));
    kv::reportgen::ModeloDeRelatorio modelo;
    modelo.fonteId = f.fonte;
    const QString pdf = kv::bench::scratchFolder() + QStringLiteral("/gerado.pdf");
    for (auto _ : state) {
        const kv::reportgen::LinhasDoModelo l = kv::reportgen::ExecucaoDoModelo(m).linhas(modelo, {});
        if (l.linhas.size() != titulos) {
            state.SkipWithError("not every title was read");
            return;
        }
        QList<QVariantMap> linhas;
        linhas.reserve(l.linhas.size());
        // The template looks up its fields by name, so each positional row becomes a map keyed by
        // column. A row shorter than the column list gives an invalid value for the rest, as
        // value(i) does not fail out of range. This copying is part of the measured time.
        for (const QVariantList& linha : l.linhas) {
            QVariantMap r;
            for (int i = 0; i < l.colunas.size(); ++i)
                r.insert(l.colunas[i], linha.value(i));
            linhas << r;
        }
        kv::ui::ReportStream stream(
            kv::reportgen::relatorioDoModelo(f.desenho, kv::ui::ReportDataSource::fromRows(linhas)));
        stream.savePdf(pdf);
    }
}

// Draws the same three texts per title with Qt alone, while the rows are being read, without
// holding them all in memory as the program's path does.
void GeneratedReport_Bare(benchmark::State& state)
{
    const int titulos = int(state.range(0));
    kv::bench::openMain(reportDatabase(titulos));
    QSqlDatabase db = kv::bench::mainDatabase();
    QSqlQuery q(db);
    q.setForwardOnly(true);
    q.prepare(QLatin1String(kSelectGerado));
    const QString pdf = kv::bench::scratchFolder() + QStringLiteral("/gerado-bare.pdf");
    for (auto _ : state) {
        QPdfWriter w(pdf);
        // The 300 here and the 300 in the position formulas must stay equal, since those turn
        // millimetres into dots. It is set before the painter starts and before the page height is
        // read.
        w.setResolution(300);
        QPainter p(&w);
        p.setFont(QFont(QStringLiteral("Helvetica"), 10));
        db.transaction();
        if (!q.exec())
            kv::bench::fail(q.lastError().text());
        // A row of 5 mm is 5 * 300 / 25.4, about 59 dots. The 45 mm between columns become about
        // 531.5 dots in the same way.
        const double passo = 5 * 300 / 25.4;
        const double pe = w.height() - 118;
        // Text is drawn from its baseline, so the first row lies one step below the top margin of
        // 118 dots, at about 177.
        double y = 118 + passo;
        int linhas = 0;
        while (q.next()) {
            // Tested before drawing, so a new page is opened only when there is another row to put
            // on it and the file does not end with an empty page.
            if (y > pe) {
                w.newPage();
                y = 118 + passo;
            }
            // The same texts as the program's: the amount with its
            // column's four places, as the data layer reads it, where the
            // driver's double would print "11" for 11.0000.
            for (int c = 0; c < 3; ++c)
                p.drawText(QPointF(118 + c * 45 * 300 / 25.4, y),
                           c == 2 ? QString::number(q.value(c).toDouble(), 'f', 4) : q.value(c).toString());
            y += passo;
            ++linhas;
        }
        db.commit();
        // Ending the painter completes the PDF, which keeps that work inside the timed iteration.
        p.end();
        if (linhas != titulos) {
            state.SkipWithError("not every title was read");
            return;
        }
    }
}

}  // namespace

// Makes the clients for the text labels. Only the code and the name vary; the address fields are
// the same constants in every row, so each label has all its fields filled.
QString textLabelDatabase(int clientes)
{
    static QHash<int, QString> files;
    if (files.contains(clientes))
        return files.value(clientes);
    const QString file = kv::bench::fixtureDatabase(
        QStringLiteral("reportgen-text-labels-%1").arg(clientes), [clientes](QSqlDatabase db) {
            kv::bench::inTransaction(db, [&] {
                QSqlQuery cliente(db);
                cliente.prepare("insert into CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_TIPO, CL_RAZAO, "
                                "CL_ENDERECO, CL_NUMERO, CL_CIDADE, CL_CEP) values (?, '0001', ?, '1', ?, "
                                "'RUA DAS FLORES', '100', 'CAMPINAS', '13000000')");
                for (int c = 1; c <= clientes; ++c) {
                    cliente.bindValue(0, c);
                    // The short code has five digits, so client 100000 becomes 00000 while 1 to
                    // 99999 keep their own numbers. Up to 100000 clients the codes are unique, and
                    // all lie within the range 00000 to 99999 that both benchmarks filter on.
                    cliente.bindValue(1, QStringLiteral("%1").arg(c % 100000, 5, 10, QLatin1Char('0')));
                    cliente.bindValue(2, QStringLiteral("CLIENTE %1").arg(c, 6, 10, QLatin1Char('0')));
                    if (!cliente.exec())
                        kv::bench::fail("client: " + cliente.lastError().text());
                }
            });
        });
    files.insert(clientes, file);
    return file;
}

kv::reportgen::ModeloEtiquetaTexto modeloDeTexto()
{
    kv::reportgen::ModeloEtiquetaTexto m;
    m.campos << kv::reportgen::CampoEtiquetaTexto{1, 1, 24, 6, 1} << kv::reportgen::CampoEtiquetaTexto{1, 2, 24, 10, 1}
             << kv::reportgen::CampoEtiquetaTexto{1, 3, 16, 7, 1} << kv::reportgen::CampoEtiquetaTexto{17, 3, 8, 12, 2};
    return m;
}

// Times reading the clients, laying out the labels and writing the print lines. The layout comes
// back as one list of lines held in memory, which is then written line by line.
void TextLabels(benchmark::State& state)
{
    const int clientes = int(state.range(0));
    kv::bench::openMain(textLabelDatabase(clientes));
    const kv::reportgen::ModeloEtiquetaTexto m = modeloDeTexto();
    kv::reportgen::FiltroEtiquetaTexto f;
    f.empresa = QStringLiteral("0001");
    f.clienteInicial = QStringLiteral("00000");
    f.clienteFinal = QStringLiteral("99999");
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/matrix.txt");
    for (auto _ : state) {
        const QStringList pagina = kv::reportgen::paginaDeEtiquetas(m, f, 0, {});
        QFile out(destino);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        for (const QString& l : pagina)
            out.write(kv::LinhaImpressa(l));
        // A lower bound on the number of lines. The integer division leaves out an incomplete
        // group of six: 10000 / 6 is 1666, so at least 1666 * 19 = 31654 lines are expected.
        if (pagina.size() < (clientes / 6) * 19) {
            state.SkipWithError("labels missing");
            return;
        }
    }
}

// The twin: the same statement through the driver, each label's three lines
// padded into place by a plain loop.
void TextLabels_Bare(benchmark::State& state)
{
    const int clientes = int(state.range(0));
    kv::bench::openMain(textLabelDatabase(clientes));
    QSqlDatabase db = kv::bench::mainDatabase();
    kv::reportgen::FiltroEtiquetaTexto f;
    f.empresa = QStringLiteral("0001");
    f.clienteInicial = QStringLiteral("00000");
    f.clienteFinal = QStringLiteral("99999");
    // The statement and its values come from the program's own function, so they follow any change
    // made there. The column positions read below depend on its select list and would have to be
    // changed with it.
    const kv::reportgen::ConsultaEtiquetaTexto c = kv::reportgen::consultaEtiquetaTexto(f);
    const QString destino = kv::bench::scratchFolder() + QStringLiteral("/matrix-bare.txt");
    for (auto _ : state) {
        QFile out(destino);
        out.open(QIODevice::WriteOnly | QIODevice::Truncate);
        db.transaction();
        QSqlQuery q(db);
        q.setForwardOnly(true);
        q.prepare(c.sql);
        // The keys are stored without the colon that Qt expects in a named placeholder, so it is
        // added here.
        for (auto it = c.valores.constBegin(); it != c.valores.constEnd(); ++it)
            q.bindValue(QLatin1Char(':') + it.key(), it.value());
        q.exec();
        // One list for each line of the label. Each holds the pieces of the labels standing side
        // by side, up to three, until they are written.
        QList<QStringList> linhas(3);
        int lidos = 0;
        // Writes the three lines of a row of labels and empties the lists for the next row. Two
        // leading blanks and two between labels make a full line of 2 + 24 + 2 + 24 + 2 + 24 = 78
        // characters.
        const auto esvaziar = [&] {
            for (QStringList& l : linhas) {
                out.write((QStringLiteral(" ").repeated(2) + l.join(QStringLiteral("  "))).toLatin1() + "\r\n");
                l.clear();
            }
        };
        while (q.next()) {
            linhas[0] << kv::PadR(q.value(5).toString(), 24);
            linhas[1] << kv::PadR(q.value(9).toString(), 24);
            // The two fields take 16 and 8 characters, making 24 like the other lines, so the next
            // label starts in the same column on all three. Note that rightJustified pads a short
            // value but does not cut a long one.
            linhas[2] << kv::PadR(q.value(6).toString(), 16) + q.value(11).toString().rightJustified(8);
            if (++lidos % 3 == 0)
                esvaziar();
        }
        // Writes the last, incomplete row: 10000 clients make 3333 full rows and leave one label
        // over.
        esvaziar();
        db.commit();
        if (lidos != clientes) {
            state.SkipWithError("not every client was read");
            return;
        }
    }
}

// Each benchmark is registered next to its twin with the same sizes, and Arg is the number read as
// state.range(0). The fixed three iterations replace the library's own choice, which depends on
// how long a run takes.
BENCHMARK(TextLabels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(TextLabels_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GeneratedReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(GeneratedReport_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(XmlLabels)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(XmlLabels_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
// Smaller sizes than the others, because every client is a page and a query of its own: 10000
// clients already mean 10000 pages.
BENCHMARK(XmlReportWithSecondary)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(XmlReportWithSecondary_Bare)->Arg(1000)->Arg(10000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StoredReport)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);
BENCHMARK(StoredReport_Bare)->Arg(10000)->Arg(100000)->Unit(benchmark::kMillisecond)->Iterations(3);

int main(int argc, char** argv)
{
    // The XML definitions measure their character cells with the print font.
    kv::bench::initialise(argc, argv, true);
    ::benchmark::Initialize(&argc, argv);
    // An unknown option ends the program with status 1 before any fixture is built.
    if (::benchmark::ReportUnrecognizedArguments(argc, argv))
        return 1;
    ::benchmark::RunSpecifiedBenchmarks();
    ::benchmark::Shutdown();
    // Runs after all benchmarks are done, since they use the databases and the scratch folder up
    // to the end. With no return statement, main then gives 0, also when a benchmark was skipped
    // with an error.
    kv::bench::finish();
}
