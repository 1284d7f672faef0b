#pragma once

#include "db/Connection.h"
#include "db/DataSet.h"
#include "db/UnitOfWork.h"
#include "users/GroupCreation.h"
#include "users/GroupProperties.h"
#include "users/MenuRightsSync.h"
#include "users/RightsBoxLayout.h"
#include "users/UserCreation.h"

#include <QObject>
#include <QSqlError>
#include <QSqlQuery>
#include <QString>
#include <QStringList>

#include <gtest/gtest.h>

#include <functional>

// A clerk as the user manager makes and grants him, and the mark of the
// whole database a refused step must leave as it was; on the open main
// connection (the test binary links the users' library).
namespace kv::test {

// The boxes of the rights editor, in the order `concederPeloGerenciador`'s
// choice receives them.
enum CaixaDeDireito : int {
    kCaixaVisivel,
    kCaixaHabilitado,
    kCaixaIncluir,
    kCaixaEditar,
    kCaixaExcluir,
    kCaixaLocalizar,
    kCaixaVisualizarLog,
};

// A clerk made in the user manager with `senha`: his user, and a group of
// his own ("Balcao") with him as its only member; returns the group.
inline int novoBalconista(const QString& nome, const QString& senha)
{
    db::DataSet usuario, grupos, membros, itens, menus;
    users::prepareNewUser(usuario);
    usuario.open();
    usuario.append();
    menus.setSql(QStringLiteral("select * from menus"));
    users::GroupCreation criacao{grupos, membros, itens};
    criacao.prepare();
    db::UnitOfWork work;
    const int id = users::createUser(work, usuario, nome, QStringLiteral("  /  /    "), senha);
    grupos.open();
    grupos.append();
    const int grupo = criacao.create(work, QStringLiteral("Balcao"), {id}, menus);
    work.commit();
    return grupo;
}

// The group's rights as the user manager's group properties save them: the
// rows brought in line with the catalogue ("Atualizar menus"), each box the
// rights editor offers for an item set as `quer` says (by the item's form
// name in capitals and the box's index), then its save, the members kept.
inline void concederPeloGerenciador(int grupo,
                                    const std::function<bool(const QString& form, int caixa)>& quer)
{
    static const char* const kCaixas[] = {"GI_VISIBLE", "GI_ENABLE",    "GI_INCLUIR",     "GI_EDITAR",
                                          "GI_EXCLUIR", "GI_LOCALIZAR", "GI_VISUALIZALOG"};
    users::atualizarMenus(grupo);
    QObject dono;
    users::GroupProperties dados(&dono);
    dados.QuGrupo->open();
    dados.QuMenuAlteracao->setParam(QStringLiteral("Grupo"), grupo);
    dados.QuMenuAlteracao->open();
    for (dados.QuMenuAlteracao->first(); !dados.QuMenuAlteracao->eof(); dados.QuMenuAlteracao->next()) {
        const QString form =
            dados.QuMenuAlteracao->value(QStringLiteral("ME_NOME_FORM")).toString().toUpper();
        const users::RightsBoxLayout oferece = users::RightsBoxLayout::forItem(
            dados.QuMenuAlteracao->value(QStringLiteral("ME_TIPO")).toInt(), form);
        dados.QuMenuAlteracao->edit();
        for (int i = 0; i < users::kRightsCount; ++i)
            if (oferece.enabled[std::size_t(i)])
                dados.QuMenuAlteracao->setValue(QString::fromLatin1(kCaixas[i]),
                                                quer(form, i) ? QStringLiteral("S") : QStringLiteral("N"));
        dados.QuMenuAlteracao->post();
    }
    QStringList membros;
    QSqlQuery q(db::connection());
    EXPECT_TRUE(
        q.exec(QStringLiteral("select US_REGISTRO from USUARIOSGRUPOS where GU_REGISTRO = %1").arg(grupo)));
    while (q.next())
        membros << q.value(0).toString();
    db::UnitOfWork work;
    dados.save(work, grupo, membros, 0);
    work.commit();
}

// Rows of every table and the newest row version among them: what any
// write changes.
inline QString marcaDaBase()
{
    QSqlQuery q(db::connection());
    EXPECT_TRUE(q.exec(QStringLiteral(
        "EXECUTE BLOCK RETURNS (LINHAS BIGINT, VERSAO BIGINT) AS DECLARE T VARCHAR(63); DECLARE C BIGINT; "
        "DECLARE V BIGINT; BEGIN LINHAS = 0; VERSAO = 0; FOR SELECT TRIM(RDB$RELATION_NAME) FROM "
        "RDB$RELATIONS WHERE COALESCE(RDB$SYSTEM_FLAG, 0) = 0 AND RDB$VIEW_BLR IS NULL INTO :T DO BEGIN "
        "EXECUTE STATEMENT 'SELECT COUNT(*), COALESCE(MAX(RDB$RECORD_VERSION), 0) FROM \"' || T || '\"' "
        "INTO :C, :V; LINHAS = LINHAS + C; IF (V > VERSAO) THEN VERSAO = V; END SUSPEND; END")))
        << q.lastError().text().toStdString();
    return q.next() ? q.value(0).toString() + QStringLiteral("/") + q.value(1).toString() : QString();
}

}  // namespace kv::test
