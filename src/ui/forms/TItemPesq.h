#pragma once

#include "ui/LookupKinds.h"

#include <QAbstractButton>
#include <QLineEdit>
#include <QPointer>
#include <QString>
#include <QWidget>

#include <array>

namespace kv::db {
class DataSet;
}

namespace kv::ui {

class TKvDBGrid;

// A code edit bound to a lookup kind: the typed code is checked and looked
// up when the edit is left; the description and up to four further values
// appear in the label widgets.
class TItemPesq {
public:
    QPointer<QLineEdit> Edit;
    QPointer<QAbstractButton> Botao;  // its search button
    QPointer<QWidget> Rotulo;         // shows the description
    TTipPesq Pesquisa = tpNaoPesquisar;
    kv::db::DataSet* TabPesq = nullptr;            // data set of the search
    kv::db::DataSet* TabPesqAlterGrupo = nullptr;  // second data set of a grouped search
    QString CampPesGrupo;                          // field returned by grouped and product searches
    std::array<QPointer<QWidget>, 4> RotuloAux;    // further value widgets
    std::array<QString, 4> CampoRotuloAux;         // fields shown in them
    QString CodEmpresa;                            // company that limits lookups and searches

    const std::array<QString, 4>& RetRotuloAux() const { return retRotuloAux_; }
    const QString& RetChaveLoc() const { return retChaveLoc_; }
    int index() const { return index_; }

private:
    friend class CodeLookup;
    friend class TKvForm;
    std::array<QString, 4> retRotuloAux_;
    QString retChaveLoc_;
    int index_ = -1;
};

// A grid column with an F2 search.
struct TItemPesqGrid {
    QString Campo;
    TTipPesq TipPesq = tpNaoPesquisar;
    kv::db::DataSet* TabPesq = nullptr;
    kv::db::DataSet* TabPesqAlter = nullptr;
    QPointer<TKvDBGrid> Grid;
    QString CampRet;
    QString CodEmpresa;
};

}  // namespace kv::ui
