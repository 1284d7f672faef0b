/*
 * Base fixture for the recurring revenue tests: it sets up a current company over the test
 * database and offers short helpers that fill it. Clients and products are inserted directly into
 * their tables, while contracts and indices go through the services under test. A test usually
 * builds items with item(), saves them with lancamento() and reads the stored value back with
 * valorDoItem().
 */
#pragma once

#include "common/ConfiguracaoEmpresa.h"
#include "finance/recurring/EconomicIndices.h"
#include "finance/recurring/FixedRevenues.h"
#include "support/TestEnvironment.h"

#include <QDate>

namespace kv::finance::recurring {

// A fresh database with company 0001 current, its clients in its own
// register, and the fixed revenues and indices written by their services.
class RecurringTest : public kv::test::DatabaseTest {
protected:
    void SetUp() override
    {
        DatabaseTest::SetUp();
        // The configuration is shared by the whole program, so it is filled here for each test and
        // put back to its defaults in TearDown.
        ConfiguracaoEmpresa& c = configuracaoEmpresa();
        c.caption = QStringLiteral("KvMarlo");
        c.CECODEMP = QStringLiteral("0001");
        c.EM_CLIENTECOD = QStringLiteral("0001");
        c.EM_PRODUTOCOD = QStringLiteral("0001");
    }
    void TearDown() override
    {
        configuracaoEmpresa() = ConfiguracaoEmpresa();
        DatabaseTest::TearDown();
    }

    // codigo is the key that contracts refer to; reduzido is the five-digit code typed in the
    // range fields.
    void cliente(int codigo, const char* reduzido, const char* razao, const char* status = "A",
                 const char* empresa = "0001")
    {
        insert("INSERT INTO CLIENTES (CFCODIGO, CECODEMP, CL_REDUZIDO, CL_RAZAO, CL_STATUS) VALUES (?, ?, ?, "
               "?, ?)",
               {codigo, empresa, reduzido, razao, status});
    }
    void produto(int registro, const char* codigo, const char* descricao)
    {
        insert(
            "INSERT INTO PRODUTOS (PR_REGISTRO, CECODEMP, PR_CODIGO, PR_DESCRICAO) VALUES (?, '0001', ?, ?)",
            {registro, codigo, descricao});
    }
    // Expects a point as the decimal mark, as in "4.9731".
    static Decimal dec(const char* text) { return Decimal::fromString(QString::fromLatin1(text)); }

    // Defaults to an active item without an index, started on 10/03/2023. A test that depends on
    // the start date passes it explicitly.
    static FixedRevenues::Item item(const char* valor, int mesBase, int indice = 0,
                                    QDate inicio = QDate(2023, 3, 10), bool ativo = true, int produto = 0)
    {
        FixedRevenues::Item it;
        it.produto = produto;
        it.cadastro = inicio;
        // The one date serves as both registration and start.
        it.inicio = inicio;
        it.mesBase = mesBase;
        it.vencimento = 10;
        it.valor = dec(valor);
        it.indice = indice;
        it.ativo = ativo;
        // Marks all the months, so no item is left out for want of its month.
        it.meses.fill(true);
        return it;
    }
    // Saves a new entry of `cliente` in the current company with `itens`.
    int lancamento(int cliente, const QList<FixedRevenues::Item>& itens)
    {
        FixedRevenues::Entrada e;
        e.cliente = cliente;
        e.itens = itens;
        // Returns the register of the new entry, the first argument of valorDoItem.
        return FixedRevenues::gravar(e);
    }
    // Returns the id to give to item() and gravarValor, which need not equal codigo.
    int indice(int codigo, const char* descricao, int tipo)
    {
        return EconomicIndices::gravarIndice(0, codigo, QString::fromLatin1(descricao), tipo);
    }
    QString valorDoItem(int fixo, int it)
    {
        // The cast to text keeps the column's decimals, so 110 compares as "110.0000".
        return scalar(QStringLiteral("select cast(IT_VALOR as varchar(30)) from FIXOS_RECEITAS_ITENS where "
                                     "FR_REGISTRO = %1 and IT_REGISTRO = %2")
                          .arg(fixo)
                          .arg(it))
            .toString();
    }
};

}  // namespace kv::finance::recurring
