#pragma once

#include <QString>

#include <array>

class QLabel;
class QLineEdit;

namespace kv::db {
class DataSet;
}

namespace kv::ui {

// The binder of two-level codes (group and item) typed as "999.999", such as
// revenue and expense codes: the caller splits the edit into Codigo1 and
// Codigo2 before Mostrar.
class TMostraCaption2 {
public:
    db::DataSet* Query = nullptr;
    QLabel* Rotulo = nullptr;
    db::DataSet* DataSet = nullptr;  // required
    QString CampoChave;
    QString CampoCodigo1, CampoCodigo2;
    QString Codigo1, Codigo2;
    QString CampoDescricao;
    QLineEdit* EditCodigo = nullptr;
    QString CampoDestino;
    QString Tabela;
    QString Empresa;
    std::array<QString, 6> CamposExtras;
    std::array<QString, 6> ValoresExtras;

    // True when the pair was found. A pair not found writes "0" into the
    // target of a record being edited.
    bool Mostrar();
    void CarregarCamposExtras();
    // The caller owns the object (on the stack or in its own holder): this
    // puts it back to its empty state and frees nothing.
    void Liberar() { *this = TMostraCaption2{}; }
};

}  // namespace kv::ui
