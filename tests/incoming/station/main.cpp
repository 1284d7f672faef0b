// A second workstation saving stock documents through the program's own
// services, as its own process on the test's database (the embedded engine
// shares the file between processes; on a server, KORVANE_TEST_SERVER_HOST,
// KORVANE_DB_USER and KORVANE_DB_PASSWORD name it). It reads one request a
// line on stdin and answers one line on stdout:
//
//   entrada NUMERO PRODUTO QTDE UNITARIO   a new incoming invoice of supplier
//                                          00003 issued on 01/03/2024 with one
//                                          goods item; "ok KEY" or "falha TEXT"
//   saida NUMERO PRODUTO QTDE UNITARIO     a new outgoing invoice of client 1
//                                          (RJ, nature 6102, operation 1) with
//                                          one goods item; "ok KEY" or "falha TEXT"
//   fim                                    ends the program
//
// The test holds its own save open meanwhile, so this one waits for the
// product's stock and saves after it.
#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "finance/receivables/ReceivablesServices.h"
#include "incoming/CabecalhoNotaEntrada.h"
#include "incoming/GravacaoNotaEntrada.h"
#include "incoming/TDmNotaEntrada.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "support/ScriptedAnswerer.h"
#include "platform/Decimal.h"
#include "support/TestDatabase.h"

#include <QCoreApplication>
#include <QDateTime>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

using namespace kv;

namespace {

// Serves stock-saving requests over stdin and stdout against the database named by the first
// argument. run opens both connections, says "pronta" and then handles one line at a time until
// "fim" or the end of input. entrada and saida each build a whole document in the datasets from
// the words of the request, save it and return the answer text, which say writes out at once. An
// exception inside a request becomes a "falha" answer and the loop goes on; main rolls back and
// closes the connections at the end.
void say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    // Output to a pipe is normally held in a buffer, so without the flush the test would wait for
    // an answer that had not left this process.
    std::fflush(stdout);
}

// An unset or empty host selects the embedded engine; otherwise the same file path is opened on
// that server with the user and password from the environment.
db::ConnectionSettings settingsFor(const QString& file)
{
    const QString host = qEnvironmentVariable("KORVANE_TEST_SERVER_HOST");
    if (host.isEmpty())
        return test::embeddedSettings(file);
    db::ConnectionSettings s;
    s.server = host;
    s.path = file;
    s.user = qEnvironmentVariable("KORVANE_DB_USER");
    s.password = qEnvironmentVariable("KORVANE_DB_PASSWORD");
    return s;
}

QString entrada(const QStringList& a)
{
    // The command word counts too: "entrada 2000 1 10 30" has five words, with the arguments at 1
    // to 4.
    if (a.size() < 5)
        return QStringLiteral("falha pedido");
    incoming::TDmNotaEntrada& dm = incoming::TDmNotaEntrada::instancia();
    incoming::EstadoNotaEntrada estado;
    dm.Abrir(0);
    db::DataSet& n = dm.cdsNotaEntrada;
    n.setValue(QStringLiteral("NF_NUMERO"), a.at(1).toInt());
    n.setValue(QStringLiteral("NF_DTAENTRADA"), QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    n.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    estado.cabecalho.operacao = QStringLiteral("2");
    estado.cabecalho.natureza = QStringLiteral("1102");
    estado.cabecalho.fornecedor = QStringLiteral("00003");
    estado.cabecalho.formaPagto = QStringLiteral("1");
    // Takes the supplier code from the header, so the header is filled before this call.
    if (!incoming::SairFornecedor(dm, estado.cabecalho).ok())
        return QStringLiteral("falha fornecedor");
    const Decimal qtde = Decimal::fromString(a.at(3));
    const Decimal unitario = Decimal::fromString(a.at(4));
    dm.NovoItem();
    db::DataSet& it = dm.cdsItenNota;
    it.setValue(QStringLiteral("PR_REGISTRO"), a.at(2).toInt());
    it.setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
    it.setValue(QStringLiteral("IT_ESTOQUE"), QStringLiteral("S"));  // as the item editor posts it
    it.setValue(QStringLiteral("IT_QUANTIDADE"), qtde);
    it.setValue(QStringLiteral("IT_VLRUNITARIO"), unitario);
    // All three amounts are quantity times unit value, 10 * 30 = 300 for the request above.
    for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL", "IT_VLRBASEICMS"})
        it.setValue(QLatin1String(c), qtde * unitario);
    it.post();
    incoming::InteracaoGravacaoEntrada interacao;
    interacao.solucionarInventario = [] { return false; };
    // Stands in for the instalment dialog: accepts the proposed plan unchanged, so the save never
    // waits for a user.
    interacao.parcelas = [](const finance::receivables::InstalmentDialogRequest& p)
        -> std::optional<finance::receivables::InstalmentDialogResult> {
        finance::receivables::InstalmentDialogResult r;
        r.confirmado = true;
        r.plano = p.plano;
        return r;
    };
    const incoming::ResultadoGravacaoEntrada r = incoming::GravarNotaEntrada(dm, estado, interacao);
    // Closed before the result is looked at, so a refused save closes the module as well; r is a
    // local object and stays usable.
    dm.Fechar();
    // An answer must be one line. A line break inside the error text would leave its rest in the
    // pipe, to be read as the answer to the next request.
    if (!r.gravada)
        return QStringLiteral("falha ") + QString(r.erro)
                                              .replace(QLatin1Char('\n'), QLatin1Char(' '))
                                              .replace(QLatin1Char('\r'), QLatin1Char(' '));
    return QStringLiteral("ok %1").arg(r.registro);
}

QString saida(const QStringList& a)
{
    if (a.size() < 5)
        return QStringLiteral("falha pedido");
    // Kept for the whole save, because the texts of a failure are read back from it below.
    // Declared before dm, it is also destroyed after it.
    test::ScriptedAnswerer caixas;  // every box takes its default button
    invoicing::TdmNotaSaida dm;
    dm.NovaNota();
    db::DataSet& h = dm.QuNfSaida;
    h.setValue(QStringLiteral("NF_TIPO"), QStringLiteral("M"));
    h.setValue(QStringLiteral("NF_STATUS"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_SERIE"), QStringLiteral("1"));
    h.setValue(QStringLiteral("NF_NUMERO"), a.at(1).toInt());
    h.setValue(QStringLiteral("NF_TIPO_CLI_FOR"), QStringLiteral("C"));
    h.setValue(QStringLiteral("CFCODIGO"), 1);
    h.setValue(QStringLiteral("NF_DTAEMISSAO"), QDateTime(QDate(2024, 3, 1), QTime(9, 0)));
    h.setValue(QStringLiteral("OD_REGISTRO"), 1);
    h.setValue(QStringLiteral("NO_REGISTRO"), 2);
    h.setValue(QStringLiteral("NF_CONDICAO"), QStringLiteral("10/10/2024"));
    // Goes with NO_REGISTRO 2 in the header, the key under which the test stores nature 6102; the
    // item below uses key 1, nature 5102.
    dm.formulario.tela.codigoNatureza = QStringLiteral("6102");
    dm.formulario.ufParceiro = QStringLiteral("RJ");
    dm.formulario.LimitarLinhasCorpo = false;
    const Decimal qtde = Decimal::fromString(a.at(3));
    const Decimal unitario = Decimal::fromString(a.at(4));
    const Decimal total = qtde * unitario;
    // As the item form posts a goods item: no previous values, its CFOP.
    dm.valoresAnteriores = invoicing::ValoresAnterioresItem{};
    dm.CfopItem = QStringLiteral("5102");
    dm.TipoTributacaoItem = 1;
    db::DataSet& it = dm.cdsNfItens;
    it.append();
    it.setValue(QStringLiteral("NO_REGISTRO"), 1);
    for (const char* c : {"IT_ALQICMS", "IT_VLRBASEICMS", "IT_VLRICMS"})
        it.setValue(QLatin1String(c), Decimal());
    it.setValue(QStringLiteral("IT_VLRSUBTOTAL"), total);
    it.setValue(QStringLiteral("IT_VLRTOTAL"), total);
    it.setValue(QStringLiteral("IT_RTICMS"), QStringLiteral("000"));
    it.setValue(QStringLiteral("IT_RTICMSTIPO"), QStringLiteral("1"));
    it.setValue(QStringLiteral("PR_REGISTRO"), a.at(2).toInt());
    it.setValue(QStringLiteral("IT_PRODUTO"), QStringLiteral("000001"));
    // The quantity is posted as a double, but total was already computed from the Decimal values,
    // so the conversion does not touch the amounts.
    it.setValue(QStringLiteral("IT_QUANTIDADE"), qtde.toDouble());
    it.setValue(QStringLiteral("IT_VLRUNITARIO"), unitario);
    it.post();
    invoicing::InteracaoGravacao interacao;
    interacao.parcelas = [](const finance::receivables::InstalmentDialogRequest& r)
        -> std::optional<finance::receivables::InstalmentDialogResult> {
        finance::receivables::InstalmentDialogResult res;
        res.confirmado = true;
        res.plano = r.plano;
        return res;
    };
    interacao.imprimir = [] {};
    interacao.gerarNFe = [] {};
    const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(dm, interacao);
    // The result is reported through the message boxes shown, joined here into one line.
    if (!r.gravada) {
        QStringList textos;
        for (const MessageRequest& m : caixas.shown())
            textos << m.text;
        return QStringLiteral("falha ") + textos.join(QStringLiteral(" | ")).replace(QLatin1Char('\n'), QLatin1Char(' '));
    }
    return QStringLiteral("ok %1").arg(r.registro);
}

int run(const QStringList& args)
{
    if (args.size() < 2)
        return 2;
    const db::ConnectionSettings s = settingsFor(args.at(1));
    QString error;
    // Both connections use the same settings. If either fails, the process ends with code 1 and
    // never says "pronta".
    if (!db::openConnection(db::kMainConnection, s, &error) ||
        !db::openConnection(db::kSecondConnection, s, &error)) {
        std::fputs(error.toUtf8().constData(), stderr);
        return 1;
    }
    ConfiguracaoEmpresa& c = configuracaoEmpresa();
    c.CECODEMP = QStringLiteral("0001");
    c.EM_ESTADO = QStringLiteral("SP");
    // The test reads this line before sending a request, so it comes after the connections and the
    // company settings are ready.
    say(QStringLiteral("pronta"));
    std::string linha;
    while (std::getline(std::cin, linha)) {
        // Repeated spaces do not shift the arguments, and a blank line gives an empty list, which
        // is skipped without an answer.
        const QStringList pedido = QString::fromStdString(linha).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (pedido.isEmpty())
            continue;
        if (pedido.at(0) == QLatin1String("fim"))
            break;
        try {
            if (pedido.at(0) == QLatin1String("entrada"))
                say(entrada(pedido));
            else if (pedido.at(0) == QLatin1String("saida"))
                say(saida(pedido));
            else
                say(QStringLiteral("falha pedido"));
        } catch (const std::exception& e) {
            say(QStringLiteral("falha ") + QString::fromUtf8(e.what()));
        }
    }
    // The shared data module goes before main closes the connections.
    incoming::TDmNotaEntrada::liberar();
    return 0;
}

}  // namespace

int main(int argc, char** argv)
{
    QCoreApplication app(argc, argv);
    int code = 1;
    try {
        code = run(app.arguments());
    } catch (const std::exception& e) {
        std::fputs(e.what(), stderr);
        code = 1;
    }
    // Reached after a normal end, an early return from run and a caught exception alike, while app
    // still exists.
    db::rollBackAndCloseAll();
    return code;
}
