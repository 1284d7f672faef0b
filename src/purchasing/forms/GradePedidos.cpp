#include "purchasing/forms/GradePedidos.h"

#include "common/MessageBoxes.h"
#include "common/SpreadsheetExport.h"

#include <QAction>
#include <QFileDialog>
#include <QHeaderView>
#include <QTableWidget>

#include <stdexcept>

namespace kv::purchasing {

namespace {

constexpr int kOrdem = Qt::UserRole + 1;

// A cell sorted by its sort value (a number or a date), not by its text.
class CelulaPedidos : public QTableWidgetItem {
public:
    using QTableWidgetItem::QTableWidgetItem;
    bool operator<(const QTableWidgetItem& outra) const override
    {
        const QVariant a = data(kOrdem), b = outra.data(kOrdem);
        if (a.isValid() && b.isValid())
            return QVariant::compare(a, b) == QPartialOrdering::Less;
        return text() < outra.text();
    }
};

}  // namespace

QTableWidget* gradePedidos(QWidget* pai, const char* nome, const QStringList& titulos)
{
    auto* g = new QTableWidget(0, int(titulos.size()), pai);
    g->setObjectName(QString::fromLatin1(nome));
    g->setHorizontalHeaderLabels(titulos);
    g->setSelectionBehavior(QAbstractItemView::SelectRows);
    g->setSelectionMode(QAbstractItemView::SingleSelection);
    g->setEditTriggers(QAbstractItemView::NoEditTriggers);
    g->horizontalHeader()->setStretchLastSection(true);
    g->setContextMenuPolicy(Qt::ActionsContextMenu);
    auto* exportar = new QAction(QStringLiteral("Exportar para Microsoft Excel..."), g);
    exportar->setObjectName(QStringLiteral("MnExportar"));
    g->addAction(exportar);
    QObject::connect(exportar, &QAction::triggered, g, [g] {
        const QString arquivo = QFileDialog::getSaveFileName(g->window(), QString(), QString(),
                                                             QStringLiteral("Planilha do Microsoft Excel (*.xls)"));
        if (!arquivo.isEmpty())
            ExportarGrade(*g, arquivo);
    });
    return g;
}

void linhaPedidos(QTableWidget* grade, int linha, const QStringList& textos, const QVariantList& ordem,
                  const QVariant& chave)
{
    for (int k = 0; k < textos.size(); ++k) {
        auto* c = new CelulaPedidos(textos[k]);
        if (k < ordem.size() && ordem[k].isValid())
            c->setData(kOrdem, ordem[k]);
        if (k == 0)
            c->setData(Qt::UserRole, chave);
        grade->setItem(linha, k, c);
    }
}

QVariant chaveDaLinha(const QTableWidget* grade, int linha)
{
    const QTableWidgetItem* c = linha >= 0 ? grade->item(linha, 0) : nullptr;
    return c ? c->data(Qt::UserRole) : QVariant();
}

bool ExportarGrade(const QTableWidget& grade, const QString& arquivo)
{
    QList<QVariantList> linhas;
    QVariantList titulos;
    for (int c = 0; c < grade.columnCount(); ++c)
        titulos << (grade.horizontalHeaderItem(c) ? grade.horizontalHeaderItem(c)->text() : QString());
    linhas << titulos;
    for (int r = 0; r < grade.rowCount(); ++r) {
        QVariantList l;
        for (int c = 0; c < grade.columnCount(); ++c) {
            const QTableWidgetItem* celula = grade.item(r, c);
            // Amounts and dates go as the sheet's own numbers and dates;
            // codes and numbers shown padded stay as they are shown.
            const QVariant valor = celula ? celula->data(kOrdem) : QVariant();
            const bool proprio = valor.typeId() == QMetaType::Double || valor.typeId() == QMetaType::QDate ||
                                 (valor.typeId() == QMetaType::QDateTime && valor.toDateTime().isValid());
            l << (proprio ? valor : QVariant(celula ? celula->text() : QString()));
        }
        linhas << l;
    }
    try {
        GravarPlanilhaValores(ArquivoPlanilha(arquivo), linhas);
    } catch (const std::exception& e) {
        Erro(QStringLiteral("Um erro ocorreu!\n") + QString::fromUtf8(e.what()));
        return false;
    }
    return true;
}

void ordenarPorTitulo(QTableWidget* grade)
{
    grade->horizontalHeader()->setSectionsClickable(true);
    QObject::connect(grade->horizontalHeader(), &QHeaderView::sectionClicked, grade, [grade](int coluna) {
        if (grade->rowCount() == 0)
            return;
        const char* propriedade = "kvOrdemColuna";
        const QVariant atual = grade->property(propriedade);
        // The same column again turns the order round; another starts descending.
        const bool descendente = !(atual.isValid() && atual.toInt() == coluna + 1);
        grade->setProperty(propriedade, descendente ? coluna + 1 : -(coluna + 1));
        grade->sortItems(coluna, descendente ? Qt::DescendingOrder : Qt::AscendingOrder);
        grade->setCurrentCell(0, 0);
    });
}

}  // namespace kv::purchasing
