/*
 * Helpers that let a test insert users, groups, menus and the rows joining them, under ids the
 * test picks itself. Those ids are what tie the calls together: addMember joins a user to a group,
 * and addRights a group to a menu, by the numbers given earlier. Each helper binds its values to
 * one INSERT; only addUser goes on to a second step, for the password.
 */
#pragma once

#include "common/UserPassword.h"
#include "support/TestEnvironment.h"

#include <QSqlError>
#include <QSqlQuery>

namespace kv::test {

// The caption of the user manager's windows and boxes.
inline const QString kUserManagerCaption = QString::fromUtf8("Gerenciador de Usuários");

// Users, groups, menus and rights written straight into a fresh database.
class UsersFixture : public DatabaseTest {
protected:
    // The default `expirar` is an invalid QVariant, bound as NULL: a user with no expiry date.
    void addUser(int id, const QString& nome, const QString& senha = QStringLiteral("senha"),
                 const QVariant& desativada = QStringLiteral("N"), const QVariant& expirar = QVariant())
    {
        insert("INSERT INTO USUARIOS (US_REGISTRO, US_NOME, US_NOMECOMPLETO, US_DESATIVADA, US_DATAEXPIRAR)"
               " VALUES (?, ?, ?, ?, ?)",
               {id, nome, nome + " completo", desativada, expirar});
        QString error;
        // A failed ASSERT leaves only this helper; the calling test runs on unless it checks for
        // fatal failures.
        ASSERT_TRUE(UserPassword::store(db(), id, senha, &error)) << error.toStdString();
    }

    void addGroup(int id, const QString& nome, int prioridade,
                  const QString& autorizaCliente = QStringLiteral("N"),
                  const QString& naoEditarNf = QStringLiteral("N"))
    {
        insert("INSERT INTO GRUPOUSUARIOS (GU_REGISTRO, GU_NOME, GU_PRIORIDADE, GU_AUTORIZACLIENTE,"
               " GU_NAOEDITARNFNUMERO) VALUES (?, ?, ?, ?, ?)",
               {id, nome, prioridade, autorizaCliente, naoEditarNf});
    }

    // Both ids are plain ints, so swapped arguments still compile: user first, then group.
    void addMember(int usuario, int grupo)
    {
        insert("INSERT INTO USUARIOSGRUPOS (US_REGISTRO, GU_REGISTRO) VALUES (?, ?)", {usuario, grupo});
    }

    void addMenu(int id, int codigo, const QString& sistema, const QString& nome,
                 const QString& form = QString())
    {
        // `nome` fills both ME_DESCRICAO and ME_NOME, and an empty `form` is stored as NULL.
        insert("INSERT INTO MENUS (ME_REGISTRO, ME_CODIGO, ME_SISTEMA, ME_DESCRICAO, ME_NOME, ME_NOME_FORM, "
               "ME_TIPO)"
               " VALUES (?, ?, ?, ?, ?, ?, 1)",
               {id, codigo, sistema, nome, nome, form.isEmpty() ? QVariant() : QVariant(form)});
    }

    // `flags`: seven characters for visible, enable, incluir, editar, excluir,
    // localizar, visualizalog; '-' stores an empty flag.
    void addRights(int grupo, int menu, const QString& flags)
    {
        QVariantList values{grupo, menu};
        // Each character becomes one bound value after the two ids, so "SSN-NNN" gives the nine
        // values the INSERT needs; another length would not match its placeholders.
        for (QChar c : flags)
            values << (c == QLatin1Char('-') ? QVariant(QString()) : QVariant(QString(c)));
        insert("INSERT INTO GRUPOUSUARIOSITENS (GU_REGISTRO, ME_REGISTRO, GI_VISIBLE, GI_ENABLE, GI_INCLUIR,"
               " GI_EDITAR, GI_EXCLUIR, GI_LOCALIZAR, GI_VISUALIZALOG) VALUES (?, ?, ?, ?, ?, ?, ?, ?, ?)",
               values);
    }
};

}  // namespace kv::test
