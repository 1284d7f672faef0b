#pragma once

#include "UsersFixture.h"

#include <QSqlQuery>
#include <QStringList>

namespace kv::test {

// A module "KVMARLO" with a small menu tree, a second module sharing a form,
// and group 5 with a rights row on every item:
//   10 001.000 Cadastros (kind 0)
//   11 001.001 Clientes (kind 1, FRMCLIENTES)
//   12 001.001.001 Contatos (kind 1)
//   13 001.002 "-" separator
//   14 001.003 Estoque (kind 3, FRMCONSULTAESTOQUE)
//   17 001.004 Antigo (not available)
//   15 002.000 Financeiro
//   16 002.001 Baixa (kind 2, FRMBAIXACLIENTE)
//   18, 19 999.001 / 999.002 Rotina A / Rotina B
//   20 KVFIN 001.000 Clientes Fin (kind 1, "frmClientes")
//   21 KVFIN 002.000 Outro (kind 1)
class GroupRightsFixture : public UsersFixture {
protected:
    void SetUp() override
    {
        UsersFixture::SetUp();
        addGroup(5, "Vendas", 3);
        addMenuItem(10, "KVMARLO", "001.000.000.000.000.000", "Cadastros", 0);
        addMenuItem(11, "KVMARLO", "001.001.000.000.000.000", "Clientes", 1, "FRMCLIENTES");
        addMenuItem(12, "KVMARLO", "001.001.001.000.000.000", "Contatos", 1, "FRMCONTATOS");
        addMenuItem(13, "KVMARLO", "001.002.000.000.000.000", "-", 0);
        addMenuItem(14, "KVMARLO", "001.003.000.000.000.000", "Estoque", 3, "FRMCONSULTAESTOQUE");
        addMenuItem(17, "KVMARLO", "001.004.000.000.000.000", "Antigo", 1, "FRMANTIGO", "N");
        addMenuItem(15, "KVMARLO", "002.000.000.000.000.000", "Financeiro", 0);
        addMenuItem(16, "KVMARLO", "002.001.000.000.000.000", "Baixa", 2, "FRMBAIXACLIENTE");
        addMenuItem(18, "KVMARLO", "999.001.000.000.000.000", "Rotina A", 2);
        addMenuItem(19, "KVMARLO", "999.002.000.000.000.000", "Rotina B", 2);
        addMenuItem(20, "KVFIN", "001.000.000.000.000.000", "Clientes Fin", 1, "frmClientes");
        addMenuItem(21, "KVFIN", "002.000.000.000.000.000", "Outro", 1, "FRMOUTRO");
        for (int menu : {10, 13, 14, 15, 16, 18, 19})
            addRights(5, menu, "SS-----");
        for (int menu : {11, 12, 17, 20, 21})
            addRights(5, menu, "SSSSSS-");
    }

    void addMenuItem(int id, const QString& sistema, const QString& codigo, const QString& descricao,
                     int tipo, const QString& form = QString(),
                     const QString& disponivel = QStringLiteral("S"))
    {
        const QStringList n = codigo.split('.');
        insert("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_TIPO, "
               "ME_NIVEL1,"
               " ME_NIVEL2, ME_NIVEL3, ME_NIVEL4, ME_NIVEL5, ME_NIVEL6, ME_DISPONIVEL, ME_NOME_FORM)"
               " VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?, ?)",
               {id, id, sistema, descricao, descricao.toUpper(), tipo, n[0], n[1], n[2], n[3], n[4], n[5],
                disponivel, form.isEmpty() ? QVariant() : QVariant(form)});
    }

    // The seven flags of a group's row on an item as "SN--..." (visible,
    // enable, incluir, editar, excluir, localizar, visualizalog), or "none".
    QString flags(int grupo, int menu)
    {
        QSqlQuery q(db());
        q.prepare(
            "SELECT GI_VISIBLE, GI_ENABLE, GI_INCLUIR, GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG"
            " FROM GRUPOUSUARIOSITENS WHERE GU_REGISTRO = ? AND ME_REGISTRO = ?");
        q.addBindValue(grupo);
        q.addBindValue(menu);
        q.exec();
        if (!q.next())
            return QStringLiteral("none");
        QString text;
        for (int i = 0; i < 7; ++i) {
            const QString v = q.value(i).toString();
            text += v.isEmpty() ? QStringLiteral("-") : v;
        }
        return text;
    }

    // Every rights row of the database, for before/after comparisons.
    QStringList allRights()
    {
        QStringList rows;
        QSqlQuery q(db());
        q.exec("SELECT GU_REGISTRO, ME_REGISTRO FROM GRUPOUSUARIOSITENS ORDER BY GU_REGISTRO, ME_REGISTRO");
        QList<QPair<int, int>> keys;
        while (q.next())
            keys << qMakePair(q.value(0).toInt(), q.value(1).toInt());
        for (const auto& [g, m] : keys)
            rows << QStringLiteral("%1/%2:%3").arg(g).arg(m).arg(flags(g, m));
        return rows;
    }
};

}  // namespace kv::test
