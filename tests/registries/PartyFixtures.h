#pragma once

#include "common/CepDatabase.h"
#include "common/LocalAccountingTables.h"
#include "db/Connection.h"
#include "platform/ParadoxTable.h"

#include <QSqlError>
#include <QSqlQuery>
#include <QString>

#include <gtest/gtest.h>

#include <vector>

namespace kv::test {

// One account of the accounting chart of a test.
struct ContaDoPlano {
    const char* grupo;
    const char* subGrupo;
    int grau;
    const char* conta;
    const char* descricao;
};

// The chart PCa of `pasta` with these accounts, as the accounting module
// keeps it; the accounting tables are pointed at the folder.
inline void criarPlanoDeContas(const QString& pasta, const std::vector<ContaDoPlano>& contas)
{
    using paradox::FieldType;
    LocalAccountingTables& t = LocalAccountingTables::instance();
    t.setFolder(pasta);
    paradox::ParadoxTable pca(pasta, QStringLiteral("PCa"));
    pca.setFieldDefs({{"Pl_Gp1", FieldType::Alpha, 5, false},
                      {"Pl_Gp2", FieldType::Alpha, 2, false},
                      {"Pl_Gra", FieldType::Short, 0, false},
                      {"Pl_Cta", FieldType::Alpha, 5, false},
                      {"Pl_Dig", FieldType::Alpha, 1, false},
                      {"Pl_Des", FieldType::Alpha, 40, false}});
    pca.createTable();
    ASSERT_TRUE(t.AbrirArquivoPlanoContas(1));
    paradox::ParadoxTable& edicao = *t.planoContasEdicao();
    for (const ContaDoPlano& c : contas) {
        edicao.append();
        edicao.setValue("Pl_Gp1", c.grupo);
        edicao.setValue("Pl_Gp2", c.subGrupo);
        edicao.setValue("Pl_Gra", c.grau);
        edicao.setValue("Pl_Cta", c.conta);
        edicao.setValue("Pl_Des", c.descricao);
        edicao.post();
    }
    t.AbrirArquivoPlanoContas(2);
}

// One cost centre of the accounting module's CCa table of a test.
struct CentroDeCusto {
    const char* grupo;
    int grau;
    const char* codigo;
    const char* descricao;
};

// The cost-centre table CCa of `pasta` with these rows.
inline void criarCentrosDeCusto(const QString& pasta, const std::vector<CentroDeCusto>& centros)
{
    using paradox::FieldType;
    paradox::ParadoxTable cca(pasta, QStringLiteral("CCa"));
    cca.setFieldDefs({{"Cc_Grp", FieldType::Alpha, 8, false},
                      {"Cc_Gra", FieldType::Short, 0, false},
                      {"Cc_Cus", FieldType::Alpha, 4, false},
                      {"Cc_Des", FieldType::Alpha, 40, false}});
    cca.createTable();
    cca.open();
    for (const CentroDeCusto& c : centros) {
        cca.append();
        cca.setValue("Cc_Grp", c.grupo);
        cca.setValue("Cc_Gra", c.grau);
        cca.setValue("Cc_Cus", c.codigo);
        cca.setValue("Cc_Des", c.descricao);
        cca.post();
    }
    cca.close();
}

// Releases every use of the chart and forgets its folder.
inline void fecharPlanoDeContas()
{
    LocalAccountingTables& t = LocalAccountingTables::instance();
    while (t.planoContas()->active())
        t.AbrirArquivoPlanoContas(2);
    t.setFolder({});
}

// A postal-code database in `arquivo`, connected, knowing one street:
// 01310100, AV PAULISTA, BELA VISTA, SAO PAULO - SP.
inline void conectarCepDeTeste(const QString& arquivo)
{
    QString erro;
    ASSERT_TRUE(CriarBancoCep(arquivo, &erro)) << erro.toStdString();
    ASSERT_TRUE(ConectarCep(&erro, arquivo)) << erro.toStdString();
    QSqlQuery q(db::connection(kCepConnection));
    ASSERT_TRUE(
        q.exec("INSERT INTO CEP VALUES ('01310100', 'AV', 'PAULISTA', '', 'BELA VISTA', 'SAO PAULO', 'SP')"))
        << q.lastError().text().toStdString();
}

}  // namespace kv::test
