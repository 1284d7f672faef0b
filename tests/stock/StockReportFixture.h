#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "common/ConfiguracaoGlobal.h"
#include "db/DataSet.h"
#include "stock/TdmEstoque.h"
#include "support/DecimalText.h"
#include "support/ProductSave.h"
#include "support/TestEnvironment.h"

#include <QDate>
#include <QMap>
#include <QSqlQuery>

#include <memory>

namespace kv::test {

// Companies 0001 (divisions 1 LOJA and 2 DEPOSITO) and 0002 (division 1);
// groups 10 FERRAGENS and 20 TINTAS; movement types 1 entry, 2 exit, 3
// inventory, 5 adjustment. Products are written by the product registry's
// save and movements by the stock model's posting.
class StockReportTest : public DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        openSecondConnection();
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.tipoCodigoCompras = QStringLiteral("0");
        configuracaoGlobal().codigo = QStringLiteral("0001");
        exec("insert into ICMSTRIB (RTC_REGISTRO, RTC_CODIGO, RTC_DESCRICAO, SUBSTITUICAO) values (1, '000', "
             "'Tributada', 'N')");
        exec("insert into IPITRIB (RTI_REGISTRO, RTI_CODIGO, RTI_DESCRICAO) values (1, '050', 'Saida')");
        exec("insert into CODIGOS (CO_REGISTRO, CECODEMP) values (1, '0001')");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0001', 'MATRIZ', 1)");
        exec("insert into EMPRESAS (CECODEMP, EM_RAZAO, CO_REGISTRO) values ('0002', 'FILIAL', 1)");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 1, 'LOJA')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0001', 2, 'DEPOSITO')");
        exec("insert into DIVISAO (CECODEMP, DV_REGISTRO, DV_DESCRICAO) values ('0002', 1, 'CENTRAL')");
        exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (1, '0001', 10, "
             "'FERRAGENS')");
        exec("insert into GRUPOPRODUTO (GR_REGISTRO, CECODEMP, GR_CODIGO, GR_DESCRICAO) values (2, '0001', 20, "
             "'TINTAS')");
        tipo(3, "INVENTARIO", "I");
        tipo(5, "AJUSTE", "A");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        configuracaoGlobal().codigo.clear();
        DatabaseTest::TearDown();
    }

    void tipo(int registro, const char* descricao, const char* letra)
    {
        exec(QStringLiteral("insert into ESTOQUE_MOVIMENTO_TIPO (EMT_REGISTRO, EMT_DESCRICAO, EMT_TIPO, "
                            "EMT_MOVIMENTA_ESTOQUE, EMT_INVENTARIO_FINAL) values (%1, '%2', '%3', 'S', 'N')")
                 .arg(registro)
                 .arg(QLatin1String(descricao), QLatin1String(letra)));
    }

    // A product as the registry saves it; its key.
    int produto(const char* descricao, int grupo, double venda, double minimo, double maximo,
                const char* chave01 = "", const QVariantMap& outros = {})
    {
        ProdutoDeTeste p;
        p.descricao = QString::fromLatin1(descricao);
        p.colunas = {{"GR_REGISTRO", grupo}, {"PR_VLRVENDA", venda}, {"PR_MINIMO", minimo}, {"PR_MAXIMO", maximo}};
        if (*chave01)
            p.colunas.insert("PR_CHAVE01", QString::fromLatin1(chave01));
        p.colunas.insert(outros);
        return gravarProduto(p);
    }

    // A movement as the stock screens post it: quantity at a unit cost.
    void mover(const char* empresa, int divisao, int prod, int tipo, const char* letra, const QDateTime& quando,
               const char* qtde, const char* custo = "0")
    {
        stock::Movimento m;
        m.CECODEMP = QString::fromLatin1(empresa);
        m.DV_REGISTRO = divisao;
        m.PR_REGISTRO = prod;
        m.EMT_REGISTRO = tipo;
        m.EMT_TIPO = QString::fromLatin1(letra);
        m.EM_DATA = quando;
        m.EM_QTDE = dec(qtde);
        m.EM_CUSTO = m.EM_UNITARIO = dec(custo);
        m.EM_CUSTO_TOTAL = dec(qtde) * dec(custo);
        m.NF_TIPO = QStringLiteral("A");
        m.NF_NUMERO = estoque.NovoDocumento();
        m.ALTERA_CUSTO = QStringLiteral("S");
        estoque.IncluirMovimento(m);
    }
    static QDateTime dia(int d, int hora = 0) { return QDateTime(QDate(2026, 3, d), QTime(hora, 0)); }

    // Products A PARAFUSO (2,50; 5 to 100), B PORCA (1,00; 0 to 10), C TINTA
    // (40,00; at least 3, no maximum), D ARRUELA (0,30; 60 to 50). At the end
    // of 06/03: A 70 in 0001/1 and 5 in 0001/2, B 0, C 2 in 0002/1, D 50.
    void movimentos()
    {
        A = produto("PARAFUSO", 1, 2.5, 5, 100);
        B = produto("PORCA", 1, 1, 0, 10);
        C = produto("TINTA", 2, 40, 3, 0);
        D = produto("ARRUELA", 1, 0.3, 60, 50);
        mover("0001", 1, A, 1, "E", dia(1), "100", "2");
        mover("0001", 1, A, 2, "S", dia(6, 15), "30");  // later that day: still in
        mover("0001", 1, A, 1, "E", dia(10), "10", "3");  // after the date
        mover("0001", 2, A, 1, "E", dia(2), "5", "2.2");
        mover("0001", 1, B, 1, "E", dia(2), "10", "1.5");
        mover("0001", 1, B, 2, "S", dia(3), "10");
        mover("0002", 1, C, 1, "E", dia(4), "2", "30");
        mover("0001", 1, D, 1, "E", dia(5), "50", "0.1");
    }

    // The balance of each company, division and product at the end of the
    // day, summed here from the movements themselves: key "0001/1/A".
    QMap<QString, QString> saldosIndependentes(const QDate& ate)
    {
        QSqlQuery q(db());
        q.prepare("select CECODEMP, DV_REGISTRO, PR_REGISTRO, sum(case when EMT_TIPO in ('S', 'R', 'T') then "
                  "-EM_QTDE else EM_QTDE end) from ESTOQUE_MOVIMENTO_DETALHE where cast(EM_DATA as date) <= ? "
                  "group by 1, 2, 3");
        q.addBindValue(ate);
        q.exec();
        QMap<QString, QString> m;
        while (q.next())
            m.insert(chave(q.value(0).toString(), q.value(1).toInt(), q.value(2).toInt()),
                     Decimal::fromString(q.value(3).toString()).toString(4));
        return m;
    }
    QString chave(const QString& empresa, int divisao, int prod) const
    {
        const char* nome = prod == A ? "A" : prod == B ? "B" : prod == C ? "C" : prod == D ? "D" : "?";
        return QStringLiteral("%1/%2/%3").arg(empresa.trimmed()).arg(divisao).arg(QLatin1String(nome));
    }

    stock::TdmEstoque estoque;
    int A = 0, B = 0, C = 0, D = 0;
};

}  // namespace kv::test
