#pragma once

#include <QListWidget>
#include <QWidget>

class QMimeData;
class QPushButton;

namespace kv::reportgen {

// A list of placeholders to drag into a letter: the dropped text is the
// placeholder between braces.
class ListaDeCampos : public QListWidget {
public:
    using QListWidget::QListWidget;
    QMimeData* mimeData(const QList<QListWidgetItem*>& itens) const override;
    QStringList mimeTypes() const override;
};

// "Legenda dos campos possíveis na edição de textos personalizados": the
// placeholders a letter template may use, by group, dragged from here into
// the text.
class TFrmLegendaWord : public QWidget {
    Q_OBJECT
public:
    explicit TFrmLegendaWord(QWidget* parent = nullptr);

    ListaDeCampos* lbEmpresas = nullptr;
    ListaDeCampos* lbClientes = nullptr;
    ListaDeCampos* lbFornecedores = nullptr;
    ListaDeCampos* lbOutros = nullptr;
    QPushButton* btnOk = nullptr;
};

}  // namespace kv::reportgen
