#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "db/UnitOfWork.h"
#include "invoicing/TdmNotaSaida.h"
#include "platform/Decimal.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

#include <functional>
#include <memory>

namespace kv::test {

// A company 0001 in SP with its configuration row, client 1 in RJ, the
// natures 5102 (key 1) and 6102 (key 2), the ICMS situations 000 (taxed),
// 040 (exempt), 090 (others) and 010 (taxed with ST), and a fresh data module
// on both connections.
class NotaSaidaTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c = ConfiguracaoEmpresa{};
        c.caption = QStringLiteral("KvMarlo");  // as the module that opens the windows sets it
        c.CECODEMP = QStringLiteral("0001");
        c.EM_ESTADO = QStringLiteral("SP");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP) values (1, '0001')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)");
        exec("insert into CLIENTES (CFCODIGO, CL_RAZAO, CL_EST) values (1, 'CLIENTE', 'RJ')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (1, '5102')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO) values (2, '6102')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (1, '000', '1', "
             "'N')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (2, '040', '2', "
             "'N')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (3, '090', '3', "
             "'N')");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_TIPO, SUBSTITUICAO) values (4, '010', '1', "
             "'S')");
        dm = std::make_unique<invoicing::TdmNotaSaida>();
    }
    void TearDown() override
    {
        dm.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }

    db::DataSet& h() { return dm->QuNfSaida; }
    db::DataSet& itens() { return dm->cdsNfItens; }

    // A new invoice of client 1, in insert.
    void novaNota(const char* tipo = "M")
    {
        dm->NovaNota();
        h().setValue("NF_TIPO", QString::fromLatin1(tipo));
        h().setValue("NF_STATUS", "1");
        h().setValue("NF_SERIE", "1");
        h().setValue("NF_NUMERO", 1);
        h().setValue("NF_TIPO_CLI_FOR", "C");
        h().setValue("CFCODIGO", 1);
        h().setValue("NO_REGISTRO", 1);
        h().setValue("NF_DTAEMISSAO", QDateTime(QDate(2024, 9, 10), QTime(10, 0)));
    }

    // A goods item as the item form posts it: no previous values, its CFOP
    // code and situation kind in the module's state.
    struct Item {
        const char* aliquota = "18";
        const char* base = "100";
        const char* icms = "18";
        const char* subtotal = "100";
        const char* total = "100";
        const char* rtIcms = "000";
        int tipo = 1;
        int cfop = 1;
        const char* cfopCodigo = "5102";
        const char* rtIcmsTipo = "1";
    };
    void adicionarItem(const Item& i, const std::function<void(db::DataSet&)>& mais = {})
    {
        dm->valoresAnteriores = invoicing::ValoresAnterioresItem{};
        dm->CfopItem = QString::fromLatin1(i.cfopCodigo);
        dm->TipoTributacaoItem = i.tipo;
        db::DataSet& it = itens();
        it.append();
        it.setValue("NO_REGISTRO", i.cfop);
        it.setValue("IT_ALQICMS", dec(i.aliquota));
        it.setValue("IT_VLRBASEICMS", dec(i.base));
        it.setValue("IT_VLRICMS", dec(i.icms));
        it.setValue("IT_VLRSUBTOTAL", dec(i.subtotal));
        it.setValue("IT_VLRTOTAL", dec(i.total));
        it.setValue("IT_VLRUNITARIO", dec(i.subtotal));
        it.setValue("IT_RTICMS", QString::fromLatin1(i.rtIcms));
        it.setValue("IT_RTICMSTIPO", QString::fromLatin1(i.rtIcmsTipo));
        if (mais)
            mais(it);
        it.post();
    }
    // Changes goods item `numero` as the item form does.
    void alterarItem(int numero, const std::function<void(db::DataSet&)>& mudar, int tipo = 1)
    {
        db::DataSet& it = itens();
        ASSERT_TRUE(it.locate("IT_NUMERO", numero));
        dm->valoresAnteriores = invoicing::ValoresAnterioresItem::doItem(it);
        dm->TipoTributacaoItem = tipo;
        it.edit();
        mudar(it);
        it.post();
    }
    void excluirItem(int numero)
    {
        db::DataSet& it = itens();
        ASSERT_TRUE(it.locate("IT_NUMERO", numero));
        dm->valoresAnteriores = invoicing::ValoresAnterioresItem::doItem(it);
        it.deleteRecord();
    }
    // The save's unit of work: header, items and summary together.
    void gravar()
    {
        db::UnitOfWork work;
        dm->AplicarNota(work);
        work.commit();
    }
    Decimal cab(const char* campo) { return h().field(QString::fromLatin1(campo)).asDecimal(); }
    Decimal item(const char* campo) { return itens().field(QString::fromLatin1(campo)).asDecimal(); }

    std::unique_ptr<invoicing::TdmNotaSaida> dm;
};

}  // namespace kv::test
