#pragma once

#include <QString>
#include <QVariantMap>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// What a search is asked to find and what it hands back: the inputs a caller
// (or a preset) sets and the chosen row's values. The search form that runs
// it is ui::TSearchQuery (ui/forms).
struct SearchDescriptor {
    db::DataSet* Query = nullptr;  // the list's query, owned by the caller
    QString Empresa;
    QString Tabela;
    QString CampoChave;
    QString CampoAuxiliar;
    QString Chave;     // out
    QString Auxiliar;  // out
    QString Titulo;
    QString CampoFiltro, ValorFiltro;
    QString CampoFiltro2, ValorFiltro2;
    QString CampoRegistro;
    QString Registro;  // out
    bool MostrarTodos = false;
    // Name of the registry form the "Cadastro" button opens (see
    // RegisterForms); empty disables the button.
    QString FormCadastro;
    QString NomeMenu;
    bool MostrarStatus = false;
    QString ItensStatus;
    QString CampoStatus;
    QString TituloStatus;
    QString CampoSituacao;
    bool MostrarSituacao = false;
    bool TabelaLocal = false;
    int Modo = 0;
    QString SQL;
    // Values of the named parameters SQL holds (":Cidade"), bound at every
    // opening of the list.
    QVariantMap ParametrosSQL;
    int PainelSerie = 0;
    bool FiltroGrupoProduto = false;
    bool FiltroTipoProduto = false;
    bool FiltroDivisaoProduto = false;
    bool FiltroEmpresa = false;
    bool PesquisarAoAbrir = false;
    int CodGrid = 0;
};

}  // namespace kv::ui
