#include "ui/forms/PesquisaArquivoContabil.h"

#include "platform/ParadoxTable.h"
#include "platform/gui/ModalRunner.h"
#include "ui/forms/EnterRule.h"

#include <QComboBox>
#include <QFileInfo>
#include <QHBoxLayout>
#include <QHeaderView>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QTableWidget>
#include <QVBoxLayout>

#include <algorithm>

namespace kv::ui {

PesquisaArquivoContabil::PesquisaArquivoContabil(const QString& arquivo, const QString& sufixo,
                                                 const QList<ColunaPesquisaContabil>& colunas,
                                                 const QString& campoChave, QWidget* parent)
    : QDialog(parent)
{
    // Enter chooses the row under the cursor, wherever the focus is.
    manterEnterProprio(this);
    const QFileInfo info(arquivo);
    paradox::ParadoxTable tabela(info.path(), info.completeBaseName());
    tabela.open();
    // Columns the file does not have are left out.
    for (const ColunaPesquisaContabil& c : colunas)
        if (c.calculo || tabela.hasField(c.nome))
            colunas_.append(c);
    for (tabela.first(); !tabela.eof(); tabela.next()) {
        QHash<QString, QString> linha;
        for (const paradox::FieldDef& f : tabela.fields())
            linha.insert(f.name.toLower(), tabela.text(f.name).trimmed());
        for (const ColunaPesquisaContabil& c : colunas_)
            if (c.calculo)
                linha.insert(c.nome.toLower(), c.calculo(tabela));
        linhas_.append(linha);
    }
    tabela.close();
    const QString chave = campoChave.toLower();
    std::stable_sort(linhas_.begin(), linhas_.end(),
                     [&](const auto& a, const auto& b) { return a.value(chave) < b.value(chave); });

    setObjectName(QStringLiteral("TfgpPesqQ"));
    setWindowTitle(QStringLiteral("Efetuando Pesquisa no Arquivo .: ") + sufixo);
    auto* layout = new QVBoxLayout(this);
    auto* linhaBusca = new QHBoxLayout;
    campos_ = new QComboBox(this);
    campos_->setObjectName(QStringLiteral("cbLisPes"));
    for (const ColunaPesquisaContabil& c : colunas_)
        campos_->addItem(c.titulo, c.nome);
    edit_ = new QLineEdit(this);
    edit_->setObjectName(QStringLiteral("Edit1"));
    linhaBusca->addWidget(new QLabel(QStringLiteral("Pesquisar por"), this));
    linhaBusca->addWidget(campos_);
    linhaBusca->addWidget(edit_, 1);
    layout->addLayout(linhaBusca);
    grade_ = new QTableWidget(this);
    grade_->setObjectName(QStringLiteral("DBGrid1"));
    grade_->setColumnCount(int(colunas_.size()));
    grade_->setHorizontalHeaderLabels(titulos());
    grade_->setSelectionBehavior(QAbstractItemView::SelectRows);
    grade_->setSelectionMode(QAbstractItemView::SingleSelection);
    grade_->setEditTriggers(QAbstractItemView::NoEditTriggers);
    grade_->verticalHeader()->hide();
    layout->addWidget(grade_);
    resize(900, 480);

    pesquisarPor(campoChave);
    connect(campos_, &QComboBox::currentIndexChanged, this, [this] { filtrar(); });
    connect(edit_, &QLineEdit::textChanged, this, [this] { filtrar(); });
    connect(grade_, &QTableWidget::cellDoubleClicked, this, [this] { escolher(); });
    edit_->setFocus();
}

QStringList PesquisaArquivoContabil::colunas() const
{
    QStringList out;
    for (const ColunaPesquisaContabil& c : colunas_)
        out << c.nome;
    return out;
}

QStringList PesquisaArquivoContabil::titulos() const
{
    QStringList out;
    for (const ColunaPesquisaContabil& c : colunas_)
        out << c.titulo;
    return out;
}

int PesquisaArquivoContabil::linhasVisiveis() const
{
    return int(visiveis_.size());
}

QString PesquisaArquivoContabil::valor(int linhaVisivel, const QString& coluna) const
{
    return linhas_.value(visiveis_.value(linhaVisivel, -1)).value(coluna.toLower());
}

void PesquisaArquivoContabil::pesquisarPor(const QString& coluna)
{
    const int i = campos_->findData(coluna, Qt::UserRole, Qt::MatchFixedString);
    campos_->setCurrentIndex(std::max(i, 0));
    filtrar();
}

QString PesquisaArquivoContabil::valorEscolhido(const QString& campo) const
{
    return Escolheu ? linhas_.value(escolhida_).value(campo.toLower()) : QString();
}

void PesquisaArquivoContabil::filtrar()
{
    const QString coluna = campos_->currentData().toString().toLower();
    const QString texto = edit_->text().trimmed();
    visiveis_.clear();
    for (int i = 0; i < linhas_.size(); ++i)
        if (texto.isEmpty() || linhas_[i].value(coluna).startsWith(texto, Qt::CaseInsensitive))
            visiveis_.append(i);
    grade_->setRowCount(int(visiveis_.size()));
    for (int r = 0; r < visiveis_.size(); ++r)
        for (int c = 0; c < colunas_.size(); ++c)
            grade_->setItem(r, c,
                            new QTableWidgetItem(linhas_[visiveis_[r]].value(colunas_[c].nome.toLower())));
    if (!visiveis_.isEmpty())
        grade_->selectRow(0);
}

void PesquisaArquivoContabil::escolher()
{
    const int r = grade_->currentRow();
    if (r < 0 || r >= visiveis_.size())
        return;
    escolhida_ = visiveis_[r];
    Escolheu = true;
    accept();
}

void PesquisaArquivoContabil::keyPressEvent(QKeyEvent* event)
{
    if (event->key() == Qt::Key_Return || event->key() == Qt::Key_Enter) {
        escolher();
        return;
    }
    QDialog::keyPressEvent(event);
}

QString PesquisaArquivoContabil::Executar(const QString& arquivo, const QString& sufixo,
                                          const QList<ColunaPesquisaContabil>& colunas,
                                          const QString& campoChave, const QString& campoRetorno)
{
    PesquisaArquivoContabil form(arquivo, sufixo, colunas, campoChave);
    form.setWindowFlag(Qt::WindowStaysOnTopHint);
    ModalRunner::exec(form);
    return form.valorEscolhido(campoRetorno);
}

}  // namespace kv::ui
