#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "invoicing/DadosImportacao.h"
#include "platform/Decimal.h"
#include "support/DecimalText.h"
#include "support/TestEnvironment.h"

#include <QVariantMap>

#include <memory>

namespace kv::test {

// An amount as a data set value.
inline QVariant vd(const char* text)
{
    return QVariant::fromValue(dec(text));
}

// Company 0001 and the import data sets on both connections; processes,
// additions and items are entered through the process data sets as the
// process form enters them and written by the process save.
class ImportacaoTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        configuracaoEmpresa().CECODEMP = QStringLiteral("0001");
        dados = std::make_unique<invoicing::DadosImportacao>();
    }
    void TearDown() override
    {
        dados.reset();
        configuracaoEmpresa() = ConfiguracaoEmpresa{};
        DatabaseTest::TearDown();
    }

    static void valores(db::DataSet& ds, const QVariantMap& v)
    {
        for (auto it = v.cbegin(); it != v.cend(); ++it)
            ds.setValue(it.key(), it.value());
    }

    // A new process in insert, its (empty) additions and items open.
    int novoProcesso(const QVariantMap& v = {})
    {
        invoicing::DadosImportacao& d = *dados;
        d.quImportacao.close();
        d.quImportacao.setParam("data1", "0001");
        d.quImportacao.setParam("data2", 0);
        d.quImportacao.open();
        d.quImportacao.append();
        d.quImportacao.setValue("CECODEMP", "0001");
        d.quImportacao.setValue("IP_STATUS", "P");
        valores(d.quImportacao, v);
        const int ip = int(d.quImportacao.field("IP_REGISTRO").asInteger());
        d.quAdicao.close();
        d.quAdicao.setParam("data1", ip);
        d.quAdicao.open();
        abrirItens(ip, 0);
        return ip;
    }
    void abrirItens(int ip, int ia)
    {
        dados->quAdicaoItens.close();
        dados->quAdicaoItens.setParam("data1", ip);
        dados->quAdicaoItens.setParam("data2", ia);
        dados->quAdicaoItens.open();
    }
    // A posted addition as the process form inserts it, with `v` typed. The
    // items list stays open, as the additions dialog leaves it, so the items
    // that follow go to this addition.
    int novaAdicao(const QVariantMap& v)
    {
        db::DataSet& a = dados->quAdicao;
        a.append();
        for (const char* flag : {"IA_ALTVLRII", "IA_ALTVLRIPI", "IA_ALTVLRICMS", "IA_ALTVLRPIS", "IA_ALTVLRCOFINS",
                                 "IA_INCFRETE", "IA_INCSEGURO", "IA_ALTBASEICMS"})
            a.setValue(QLatin1String(flag), "N");
        a.setValue("IA_RTICMS", "000");
        a.setValue("IA_RTIPI", "050");
        valores(a, v);
        a.post();
        return int(a.field("IA_REGISTRO").asInteger());
    }
    void novoItem(const char* quantidade, const char* unitario, const QVariantMap& v = {})
    {
        db::DataSet& it = dados->quAdicaoItens;
        it.append();
        it.setValue("IT_PRODUTO", "000010");
        it.setValue("IT_QUANTIDADE", dec(quantidade));
        it.setValue("IT_VLRUNITARIO", dec(unitario));
        valores(it, v);
        it.post();
    }

    Decimal campo(const db::DataSet& ds, const char* nome) { return ds.field(QLatin1String(nome)).asDecimal(); }
    // One value of the database.
    QVariant lido(const QString& sql)
    {
        db::DataSet q(sql);
        q.open();
        return q.isEmpty() ? QVariant() : q.field(0).value();
    }
    Decimal lidoDecimal(const QString& sql)
    {
        const QVariant v = lido(sql);
        return v.isNull() ? Decimal() : Decimal::fromString(v.toString());
    }

    std::unique_ptr<invoicing::DadosImportacao> dados;
};

}  // namespace kv::test
