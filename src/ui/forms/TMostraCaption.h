#pragma once

#include <QString>

#include <array>

class QLabel;
class QLineEdit;

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The code-to-description binder: finds the code typed in EditCodigo in a
// lookup table, shows the row's description in Rotulo, copies up to eight
// further columns and writes the row's registry number into CampoDestino of
// the record being edited. On a record that is only browsed it goes the other
// way and fills EditCodigo from the registry number the record holds.
//
// The query, label, data set, code and description columns and extra column
// names persist; the key, target, company and condition are per call (the
// binder empties them), so the caller sets them before every Mostrar.
class TMostraCaption {
public:
    db::DataSet* Query = nullptr;
    QLabel* Rotulo = nullptr;
    db::DataSet* DataSet = nullptr;
    QString CampoChave;
    QString CampoDestino;
    QString CampoCodigo;
    QString CampoDescricao;
    QLineEdit* EditCodigo = nullptr;
    QString Tabela;  // when blank, taken from the query's statement
    QString Empresa;
    bool SemBuscaReversa = false;
    std::array<QString, 8> CamposExtras;
    std::array<QString, 8> ValoresExtras;
    QString CampoCondicao, ValorCondicao;

    // True when the typed code was found. Database errors reach the caller
    // after the query's statement has been restored.
    bool Mostrar();
    // Reverse lookup alone: fills the code edit from the record's CampoChave.
    void MostrarCodigo();
    void LimparCampos();
    void CarregarCamposExtras();
    // The caller owns the object (on the stack or in its own holder): this
    // puts it back to its empty state and frees nothing.
    void Liberar() { *this = TMostraCaption{}; }
};

}  // namespace kv::ui
