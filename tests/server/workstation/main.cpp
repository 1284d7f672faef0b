// A workstation of the office, run as its own process against a database on
// the test's server, for the tests that run several at once or kill one.
// The server, user and password come in the environment
// (KORVANE_TEST_SERVER_HOST, KORVANE_DB_USER, KORVANE_DB_PASSWORD).
//
//   kv_workstation FILE actions COUNT TAG   COUNT actions, each one unit of work:
//                                           a document number of series "A", a
//                                           new client (audited) with its three
//                                           default addresses and a contact, and
//                                           a new product (audited) whose code is
//                                           the number; prints "done COUNT"
//   kv_workstation FILE hold-save TAG       begins such an action, prints
//                                           "holding KEY" with the client's key
//                                           and waits for a line on stdin
//   kv_workstation FILE edit-client KEY NAME  reads the client's version and
//                                           saves the name over it at once
//   kv_workstation FILE hold-client KEY NAME  updates the client's name and
//                                           keeps the transaction open until a
//                                           line comes on stdin, then commits
#include "common/DocumentSequence.h"
#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/Generator.h"
#include "db/Statement.h"
#include "db/Transaction.h"
#include "db/UnitOfWork.h"
#include "registries/ClientSaveService.h"
#include "registries/ProductRecord.h"
#include "ui/TKvQuery.h"

#include <QCoreApplication>

#include <cstdio>
#include <exception>
#include <iostream>
#include <memory>
#include <string>

using namespace kv;
using registries::ClienteGravacao;
using registries::ClientSaveService;

namespace {

constexpr const char* kCompany = "0001";

void say(const QString& line)
{
    std::fputs((line + '\n').toUtf8().constData(), stdout);
    std::fflush(stdout);
}

void waitForLine()
{
    std::string line;
    std::getline(std::cin, line);
}

// One workstation action inside the caller's unit of work.
class Action {
public:
    explicit Action(const QString& tag) : tag_(tag) {}

    int run(db::UnitOfWork& work, int i)
    {
        const qint64 numero = series_.next(work, QString::fromLatin1(kCompany), QStringLiteral("A"));
        const int chave = ClientSaveService::novaChave();

        std::unique_ptr<db::DataSet> clientes(ClientSaveService::criarQuClientes(nullptr));
        auto* audited = static_cast<ui::TKvQuery*>(clientes.get());
        audited->User = 1;
        audited->Empresa = QString::fromLatin1(kCompany);
        clientes->setParam(QStringLiteral("Data1"), QString::fromLatin1(kCompany));
        clientes->setParam(QStringLiteral("Data2"), chave);
        clientes->open();
        clientes->append();
        ClienteGravacao g;
        g.chave = chave;
        g.empresaCadastro = QString::fromLatin1(kCompany);
        g.empresaAtual = QString::fromLatin1(kCompany);
        g.enderecosPendentes = true;
        g.cliente = {{"CFCODIGO", chave},
                     {"CECODEMP", QString::fromLatin1(kCompany)},
                     {"CL_REDUZIDO", QString::number(numero).rightJustified(5, '0')},
                     {"CL_TIPO", "1"},
                     {"CL_STATUS", "A"},
                     {"CL_RAZAO", QStringLiteral("%1 CLIENTE %2").arg(tag_).arg(i)},
                     {"CL_ENDERECO", "RUA DAS FLORES"},
                     {"CL_NUMERO", "10"},
                     {"CL_BAIRRO", "CENTRO"},
                     {"CL_CIDADE", "SAO PAULO"},
                     {"CL_EST", "SP"},
                     {"CL_CEP", "01001000"},
                     {"CL_TEL1", "1133334444"}};
        g.contatos = {{{"CC_NOME", QStringLiteral("CONTATO %1").arg(i)}, {"CFCODIGO", -1}}};
        for (auto it = g.cliente.cbegin(); it != g.cliente.cend(); ++it)
            clientes->setValue(it.key(), it.value());
        ClientSaveService::gravarSatelitesNovo(g);
        for (const char* c : {"CB_REGISTRO", "CG_REGISTRO", "CF_REGISTRO"})
            clientes->setValue(QString::fromLatin1(c), g.cliente.value(QString::fromLatin1(c)));
        clientes->post();
        clientes->applyUpdates(work.transaction());

        const int registro = int(db::nextGeneratorValue(work.database(), QStringLiteral("GEN_PRODUTOS")));
        std::unique_ptr<db::DataSet> produtos(registries::ProductRecord::criarQuProdutos(nullptr));
        static_cast<ui::TKvQuery*>(produtos.get())->User = 1;
        static_cast<ui::TKvQuery*>(produtos.get())->Empresa = QString::fromLatin1(kCompany);
        registries::ProductRecord::abrirProdutos(*produtos, QString::fromLatin1(kCompany), registro);
        produtos->append();
        produtos->setValue(QStringLiteral("PR_REGISTRO"), registro);
        produtos->setValue(QStringLiteral("CECODEMP"), QString::fromLatin1(kCompany));
        produtos->setValue(QStringLiteral("PR_CODIGO"), QString::number(numero));
        produtos->setValue(QStringLiteral("PR_TIPO"), QStringLiteral("P"));
        produtos->setValue(QStringLiteral("PR_DESCRICAO"), QStringLiteral("%1 PRODUTO %2").arg(tag_).arg(i));
        produtos->post();
        produtos->applyUpdates(work.transaction());
        return chave;
    }

private:
    QString tag_;
    DocumentSequence series_{QStringLiteral("KV_TESTE")};
};

int run(const QStringList& args)
{
    if (args.size() < 4)
        return 2;
    db::ConnectionSettings s;
    s.server = qEnvironmentVariable("KORVANE_TEST_SERVER_HOST");
    s.path = args.at(1);
    s.user = qEnvironmentVariable("KORVANE_DB_USER");
    s.password = qEnvironmentVariable("KORVANE_DB_PASSWORD");
    QString error;
    if (!db::openConnection(db::kMainConnection, s, &error)) {
        std::fputs(error.toUtf8().constData(), stderr);
        return 1;
    }
    const QString mode = args.at(2);
    if (mode == QLatin1String("actions") && args.size() >= 5) {
        const int count = args.at(3).toInt();
        Action action(args.at(4));
        for (int i = 0; i < count; ++i) {
            db::UnitOfWork work;
            action.run(work, i);
            work.commit();
        }
        say(QStringLiteral("done %1").arg(count));
        return 0;
    }
    if (mode == QLatin1String("hold-save")) {
        Action action(args.at(3));
        db::UnitOfWork work;
        say(QStringLiteral("holding %1").arg(action.run(work, 0)));
        waitForLine();
        work.commit();
        return 0;
    }
    if (mode == QLatin1String("edit-client") && args.size() >= 5) {
        const int chave = args.at(3).toInt();
        ClienteGravacao g;
        g.chave = chave;
        g.versao = ClientSaveService::versao(chave);
        g.cliente = {{"CL_RAZAO", args.at(4)}};
        ClientSaveService::gravarEditado(g, {});
        say(QStringLiteral("saved"));
        return 0;
    }
    if (mode == QLatin1String("hold-client") && args.size() >= 5) {
        db::Transaction t;
        db::executeStatement(db::connection(), QStringLiteral("UPDATE CLIENTES SET CL_RAZAO = :R WHERE CFCODIGO = :K"),
                             [&](const QString& n) -> std::optional<QVariant> {
                                 if (n == QLatin1String("R"))
                                     return args.at(4);
                                 return args.at(3).toInt();
                             });
        say(QStringLiteral("holding"));
        waitForLine();
        t.commit();
        say(QStringLiteral("committed"));
        return 0;
    }
    return 2;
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
