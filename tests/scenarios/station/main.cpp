// The scenario company's second workstation, as its own process on the
// test's database (the embedded engine shares the file between processes; on
// a server, KORVANE_TEST_SERVER_HOST, KORVANE_DB_USER and KORVANE_DB_PASSWORD
// name it). It logs user 7 in to company 0001 and reads one request a line on
// stdin, answering one line on stdout ("ok KEY" or "falha TEXT"):
//
//   entrada NUMERO FORNECEDOR PRODUTO QTDE UNITARIO   an incoming invoice
//   venda NUMERO CLIENTE CODIGO QTDE                  a sales invoice
//   fim                                               ends the program
#include "ScenarioSaves.h"

#include "common/ConfiguracaoEmpresa.h"
#include "db/Connection.h"
#include "incoming/TDmNotaEntrada.h"
#include "registries/ConfiguratorService.h"
#include "support/TestDatabase.h"
#include "users/LoggedUser.h"
#include "users/TConfigModulos.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <string>

using namespace kv;

namespace {

void say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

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

QString resposta(const scenario::Salvo& s)
{
    return s.ok() ? QStringLiteral("ok %1").arg(s.registro) : QStringLiteral("falha ") + s.erro;
}

int run(const QStringList& args)
{
    if (args.size() < 2)
        return 2;
    const db::ConnectionSettings s = settingsFor(args.at(1));
    QString error;
    if (!db::openConnection(db::kMainConnection, s, &error) ||
        !db::openConnection(db::kSecondConnection, s, &error)) {
        std::fputs(error.toUtf8().constData(), stderr);
        return 1;
    }
    ConfiguracaoEmpresa& c = configuracaoEmpresa();
    c.caption = QStringLiteral("KvMarlo");
    if (!registries::ConfiguratorService::carregarConfiguracao(c, QStringLiteral("0001")))
        return 1;
    c.CECODEMP = QStringLiteral("0001");
    users::configModulos().Usuario = 7;
    users::loggedUser().logIn(7, QStringLiteral("KVMARLO"));
    const QDate hoje = QDate::currentDate();
    say(QStringLiteral("pronta"));
    std::string linha;
    while (std::getline(std::cin, linha)) {
        const QStringList p = QString::fromStdString(linha).split(QLatin1Char(' '), Qt::SkipEmptyParts);
        if (p.isEmpty())
            continue;
        if (p.at(0) == QLatin1String("fim"))
            break;
        try {
            if (p.at(0) == QLatin1String("entrada") && p.size() >= 6)
                say(resposta(scenario::salvarEntrada(p.at(1).toInt(), p.at(2), p.at(3).toInt(),
                                                     Decimal::fromString(p.at(4)), Decimal::fromString(p.at(5)),
                                                     hoje)));
            else if (p.at(0) == QLatin1String("venda") && p.size() >= 5)
                say(resposta(scenario::salvarVenda(p.at(1).toInt(), p.at(2).toInt(), p.at(3), p.at(4).toDouble(), hoje)));
            else
                say(QStringLiteral("falha pedido"));
        } catch (const std::exception& e) {
            say(QStringLiteral("falha ") + QString::fromUtf8(e.what()));
        }
    }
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
    db::rollBackAndCloseAll();
    return code;
}
