#pragma once

#include <QString>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The search descriptor: the caller fills it, calls Executar, reads the
// results. Executar shows the generic search form TfgpPesqQ modally.
class TSearchQuery {
public:
    TSearchQuery() = default;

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
    int PainelSerie = 0;
    bool FiltroGrupoProduto = false;
    bool FiltroTipoProduto = false;
    bool FiltroDivisaoProduto = false;
    bool FiltroEmpresa = false;
    bool PesquisarAoAbrir = false;
    int CodGrid = 0;

    // Shows the search; returns Chave (empty when nothing was chosen).
    QString Executar();
    // The caller owns the object (on the stack or in its own holder): this
    // puts it back to its empty state and frees nothing.
    void Liberar() { *this = TSearchQuery{}; }
};

}  // namespace kv::ui
