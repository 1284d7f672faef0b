#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "db/DataSet.h"
#include "invoicing/GravacaoNota.h"
#include "invoicing/TdmNotaSaida.h"
#include "registries/ClientAddressBook.h"
#include "registries/ClientSaveService.h"
#include "registries/SupplierSaveService.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"
#include "ui/RegistryRecord.h"

#include <QDateTime>
#include <QVariantMap>

#include <gtest/gtest.h>

#include <memory>

namespace kv::reportgen {

// The parties the labels and letters read, written as the program writes
// them: clients through the client registry's save, suppliers through the
// supplier form's record and save (with the default addresses a new
// client gets), delivery addresses through the address form's record, and
// outgoing invoices through the invoice's whole save. Companies 0001
// "MATRIZ" and 0002 "FILIAL" with their configuration rows, one operation
// without finance, product 10 and the natures the invoice save reads.
class PartesSalvasTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        configuracaoEmpresa().EM_ESTADO = QStringLiteral("SP");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP) values (1, '0001')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP) values (2, '0002')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0002', 'FILIAL', 2)");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (1, '5102')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (1, '000', '1', 'N')");
        exec("insert into OPESTOQUE (OS_REGISTRO, OS_CODIGO, OS_DESCRICAO) values (7, 7, 'Saida')");
        for (const char* empresa : {"0001", "0002"}) {
            exec(QStringLiteral("insert into OPSAIDA (OD_REGISTRO, CECODEMP, OD_CODIGO, OS_REGISTRO, OD_INTEGRA, "
                                "NO_REGISTRO) values (%1, '%2', '0001', 7, 'N', 1)")
                     .arg(empresa[3] == '1' ? 1 : 2)
                     .arg(QLatin1String(empresa)));
            exec(QStringLiteral("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO) values (%1, '%2', "
                                "'000010')")
                     .arg(empresa[3] == '1' ? 10 : 20)
                     .arg(QLatin1String(empresa)));
        }
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }

    // A new client of `empresa`'s registry as the client form saves it:
    // `campos` are the CLIENTES columns as the form hands them over;
    // its key.
    int clienteSalvo(const QString& empresa, const QString& reduzido, const QVariantMap& campos)
    {
        registries::ClienteGravacao g;
        g.chave = registries::ClientSaveService::novaChave();
        g.empresaCadastro = empresa;
        g.empresaAtual = empresa;
        g.enderecosPendentes = true;
        g.cliente = campos;
        g.cliente.insert(QStringLiteral("CL_REDUZIDO"), reduzido);
        if (!g.cliente.contains(QStringLiteral("CL_STATUS")))
            g.cliente.insert(QStringLiteral("CL_STATUS"), QStringLiteral("A"));
        if (!g.cliente.contains(QStringLiteral("CL_TIPO")))
            g.cliente.insert(QStringLiteral("CL_TIPO"), QStringLiteral("1"));
        if (!g.cliente.contains(QStringLiteral("CL_DATACAD")))
            g.cliente.insert(QStringLiteral("CL_DATACAD"), QDateTime(QDate(2026, 1, 5), QTime(0, 0)));
        registries::ClientSaveService::gravarNovo(g);
        return g.chave;
    }

    // A new supplier of `empresa` as the supplier form saves it: its query
    // in insert, the key drawn with the satellites inside the save; its key.
    int fornecedorSalvo(const QString& empresa, const QString& reduzido, const QVariantMap& campos)
    {
        std::unique_ptr<db::DataSet> q(registries::SupplierSaveService::criarQuFornecedores(nullptr));
        q->setParam("Data1", empresa);
        q->setParam("Data2", 0);
        q->open();
        q->append();
        q->setValue("FO_REDUZIDO", reduzido);
        for (auto c = campos.begin(); c != campos.end(); ++c)
            q->setValue(c.key(), c.value());
        int chave = 0;
        ui::RegistryRecord::gravar(*q, [&](db::Transaction&) {
            registries::FornecedorGravacao g;
            registries::SupplierSaveService::gravarSatelites(g);
            chave = g.chave;
            q->setValue("CFCODIGO", g.chave);
            q->setValue("CECODEMP", empresa);
        });
        return chave;
    }

    // The client's default delivery address changed as its form saves it.
    void alterarEntrega(int cliente, const QVariantMap& campos)
    {
        using registries::TipoEnderecoCliente;
        std::unique_ptr<db::DataSet> q(
            registries::ClientAddressBook::criarQuery(nullptr, TipoEnderecoCliente::Entrega));
        registries::ClientAddressBook::carregar(*q, cliente);
        ASSERT_FALSE(q->isEmpty());
        q->edit();
        for (auto c = campos.begin(); c != campos.end(); ++c)
            q->setValue(c.key(), c.value());
        ui::RegistryRecord::gravar(*q);
    }

    // An outgoing invoice of `empresa` number `numero` to client `cliente`,
    // one item of 10 units of product 10 at 10,00, saved by the invoice save;
    // its key.
    int notaSalva(const QString& empresa, int numero, int cliente)
    {
        configuracaoEmpresa().CECODEMP = empresa;
        invoicing::TdmNotaSaida dm;
        dm.NovaNota();
        db::DataSet& h = dm.QuNfSaida;
        h.setValue("NF_TIPO", "M");
        h.setValue("NF_STATUS", "1");
        h.setValue("NF_SERIE", "1");
        h.setValue("NF_NUMERO", numero);
        h.setValue("NF_TIPO_CLI_FOR", "C");
        h.setValue("CFCODIGO", cliente);
        h.setValue("OD_REGISTRO", empresa == QLatin1String("0001") ? 1 : 2);
        h.setValue("NO_REGISTRO", 1);
        h.setValue("NF_DTAEMISSAO", QDateTime(QDate(2026, 3, 10), QTime(10, 0)));
        dm.formulario.tela.codigoNatureza = QStringLiteral("5102");
        dm.formulario.ufParceiro = QStringLiteral("SP");
        dm.formulario.LimitarLinhasCorpo = false;
        dm.formulario.TotalLinhasCorpo = 20;
        dm.valoresAnteriores = invoicing::ValoresAnterioresItem{};
        dm.CfopItem = QStringLiteral("5102");
        dm.TipoTributacaoItem = 1;
        db::DataSet& it = dm.cdsNfItens;
        it.append();
        it.setValue("NO_REGISTRO", 1);
        it.setValue("PR_REGISTRO", empresa == QLatin1String("0001") ? 10 : 20);
        it.setValue("IT_PRODUTO", "000010");
        it.setValue("IT_QUANTIDADE", 10);
        it.setValue("IT_VLRUNITARIO", test::dec("10"));
        for (const char* c : {"IT_VLRSUBTOTAL", "IT_VLRTOTAL"})
            it.setValue(QString::fromLatin1(c), test::dec("100"));
        for (const char* c : {"IT_ALQICMS", "IT_VLRBASEICMS", "IT_VLRICMS"})
            it.setValue(QString::fromLatin1(c), test::dec("0"));
        it.setValue("IT_RTICMS", "000");
        it.setValue("IT_RTICMSTIPO", "1");
        it.post();
        const invoicing::ResultadoGravacao r = invoicing::GravarNotaSaida(dm, {});
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        EXPECT_TRUE(r.gravada) << (boxes_->count() ? boxes_->last().text.toStdString() : std::string());
        return r.registro;
    }
};

}  // namespace kv::reportgen
