#pragma once

#include "CabecalhoFixture.h"

#include "invoicing/ItemNotaSaida.h"

#include <memory>

namespace kv::test {

// The invoice fixture with what the item rules read: state rates (SP 18
// inside, SP to RJ 12, RJ 20 inside), the IPI and PIS/COFINS situations, the
// natures 5405 and 6404 of an operation's ST registers, division 1, product
// "100" (10.00, IPI "050" at 10 %, classification 7318.15.00) and service
// "900", and a new goods invoice of client 1 from SP.
class ItemTest : public CabecalhoTest {
protected:
    void SetUp() override
    {
        CabecalhoTest::SetUp();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("Korvane");
        c.codigos.insert(QStringLiteral("CO_VENDASPRODUTO"), QStringLiteral("0"));
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (1, 'SP', 18, 12)");
        exec("insert into ALQICMS (AL_REGISTRO, AL_DESTINO, SP_, RJ_) values (2, 'RJ', 12, 20)");
        int r = 1;
        for (const char* ipi : {"050", "099", "051", "052", "000", "002"})
            insert("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (?, ?, ?)",
                   {r++, QString::fromLatin1(ipi), QStringLiteral("IPI %1").arg(QLatin1String(ipi))});
        for (const char* pis : {"01", "03", "04", "07", "49", "99"})
            insert("insert into PISCOFINSTRIB (RTP_REGISTRO, RTP_CODIGO, RTP_DESCRICAO) values (?, ?, ?)",
                   {r++, QString::fromLatin1(pis), QStringLiteral("PIS %1").arg(QLatin1String(pis))});
        exec("update NATUREZAOPE set NO_DESCRICAO = 'VENDA', RTC_TIPO = '1' where NO_REGISTRO in (1, 2)");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO) values (3, '5405', 'VENDA ST', '1')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO) values (4, '6404', 'VENDA ST FORA', '1')");
        exec("insert into NATUREZAOPE (NO_REGISTRO, NO_CODIGO, NO_DESCRICAO, RTC_TIPO, NO_CONSUMIDOR) "
             "values (5, '6108', 'VENDA CONSUMIDOR', '1', 'S')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_VLRVENDA, RTC_CODIGO, RTI_CODIGO, PR_ALQIPI, PR_CLASSFISCAL, PR_ALQPISPASEP, PR_ALQCOFINS, "
             "RTP_SAI_CODIGO_PIS, RTP_SAI_CODIGO_COFINS, PR_MOV_ESTOQUE, PR_PESO) values (1, '0001', '100', 'P', "
             "'PARAFUSO', 'UN', 10, '000', '050', 10, '7318.15.00', 1.65, 7.6, '01', '01', 'S', 0.5)");
        exec("insert into PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_TIPO, PR_DESCRICAO, PR_UNDVENDA, "
             "PR_VLRVENDA, PR_ALQISS, PR_ALQIRRF, PR_ALQINSS, PR_ALQPISPASEP, PR_ALQCOFINS) values (2, '0001', "
             "'900', 'S', 'MONTAGEM', 'HR', 100, 5, 1.5, 11, 0.65, 3)");
        dm->formulario.NaturezasOperacao = {QStringLiteral("1"), QStringLiteral("2"), QStringLiteral("3"),
                                            QStringLiteral("4")};
        dm->formulario.ufParceiro = QStringLiteral("SP");
        dm->formulario.notaMercantil = true;
        novaNota();
        h().setValue("DV_REGISTRO", 1);
        item = std::make_unique<invoicing::ItemNotaSaida>(*dm, [this] { return hoje; });
    }
    void TearDown() override
    {
        item.reset();
        CabecalhoTest::TearDown();
    }

    // A new item of the page, shown, with its product loaded.
    void novoItem(int pagina = 0, const char* codigo = "100")
    {
        dm->formulario.paginaItem = pagina;
        dm->formulario.ModoItem = 0;
        item->Criar();
        item->Mostrar();
        item->ProdutoAlterado = true;
        ASSERT_TRUE(item->ConsistirItem(1, QString::fromLatin1(codigo)));
    }
    db::DataSet& it() { return item->itens(); }
    Decimal v(const char* campo) { return it().field(QString::fromLatin1(campo)).asDecimal(); }
    QString t(const char* campo) { return it().field(QString::fromLatin1(campo)).asString().trimmed(); }
    void set(const char* campo, const char* valor) { it().setValue(QString::fromLatin1(campo), dec(valor)); }
    void setText(const char* campo, const char* valor)
    {
        it().setValue(QString::fromLatin1(campo), QString::fromLatin1(valor));
    }

    QDate hoje{2024, 9, 10};
    std::unique_ptr<invoicing::ItemNotaSaida> item;
};

}  // namespace kv::test
