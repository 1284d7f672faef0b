#pragma once

#include "ui/SearchStatementBuilder.h"

#include <QString>
#include <QStringList>

namespace kv::ui {

// The levels of the grouped search: product groups and their products, or
// bank accounts (TipoGrupo 2) and their movements.
struct GroupedLevel {
    QString tabela;
    QString campoRegistro;
    QString titulo;  // the caption after "Efetuando Pesquisa no Arquivo .: "
    int codGrid = 0;
};

class GroupedSearchRules {
public:
    static constexpr int kBancos = 2;

    // The group level ("A&grupar"), the items of one group (drill) and every item ("Todos").
    static GroupedLevel grupos(int tipoGrupo);
    static GroupedLevel itens(int tipoGrupo, bool todos);
    // The column of a group row that names the group, and the one shown beside "Grupo".
    static QString campoGrupo(int tipoGrupo);
    static QString descricaoGrupo(int tipoGrupo);

    struct Input {
        QString tabela;
        QString empresa;
        QString campoFiltro, valorFiltro, campoFiltro2, valorFiltro2;
        QString campoRegistro;
        bool mostrarTodos = false;
        QStringList listaCampos;  // the list's fields; empty: every column
        QString column;           // the search column
        bool columnIsText = true;
        QString typedText;
        bool contains = false;
        bool byEnter = false;  // started by Enter with an empty box: CampoRegistro = 0
        bool agrupado = true;
        int grupoEscolhido = -1;
        int tipoGrupo = 0;
        bool descending = false;
    };
    // The statement of a search (table mode), every value bound.
    static SearchStatement search(const Input& in);
};

}  // namespace kv::ui
