#include "ui/forms/TableLayout.h"

#include "db/Connection.h"
#include "db/DatabaseError.h"
#include "ui/GridLayoutStore.h"

#include <QHeaderView>
#include <QTableView>

#include <algorithm>
#include <utility>
#include <vector>

namespace kv::ui {

namespace {

GridLayoutStore loja()
{
    return GridLayoutStore(QString::fromLatin1(db::kMainConnection));
}

}  // namespace

void carregarLayoutDaTabela(QTableView& tabela, int usuario, int grid, const QStringList& colunas)
{
    if (usuario < 1)
        return;
    QMap<QString, GridColumnLayout> guardadas;
    try {
        guardadas = loja().load(usuario, grid);
    } catch (const db::DatabaseError&) {
        return;
    }
    QHeaderView* cabecalho = tabela.horizontalHeader();
    const int total = std::min(int(colunas.size()), cabecalho->count());
    std::vector<std::pair<int, int>> posicoes;  // stored position, logical column
    for (int c = 0; c < total; ++c) {
        const auto it = guardadas.constFind(colunas[c].toUpper());
        if (it == guardadas.cend())
            continue;
        if (it->width > 0)
            tabela.setColumnWidth(c, it->width);
        tabela.setColumnHidden(c, !it->visible);
        posicoes.emplace_back(it->pos, c);
    }
    std::sort(posicoes.begin(), posicoes.end());
    for (const auto& [pos, c] : posicoes)
        cabecalho->moveSection(cabecalho->visualIndex(c), std::clamp(pos, 0, cabecalho->count() - 1));
}

void gravarLayoutDaTabela(const QTableView& tabela, int usuario, int grid, const QStringList& colunas)
{
    if (usuario < 1)
        return;
    const GridLayoutStore l = loja();
    const QMap<QString, GridColumnLayout> guardadas = l.load(usuario, grid);
    const QHeaderView* cabecalho = tabela.horizontalHeader();
    const int total = std::min(int(colunas.size()), cabecalho->count());
    for (int c = 0; c < total; ++c) {
        const QString nome = colunas[c].toUpper();
        l.save(usuario, grid,
               GridColumnLayout{nome, cabecalho->visualIndex(c), tabela.columnWidth(c),
                                !tabela.isColumnHidden(c)},
               guardadas.contains(nome));
    }
}

}  // namespace kv::ui
