#pragma once

class QObject;

namespace kv::db {
class DataSet;
}

namespace kv {

// What a report, or a band holding report elements, offers so that its data
// set can be given at run time.
class ComDadosRelatorio {
public:
    virtual ~ComDadosRelatorio() = default;
    // May throw when the element refuses the data set.
    virtual void setDataSetRelatorio(db::DataSet* dados) = 0;
};

// A data-bound text element of a report (a field's text, a field's rich
// text); other data-bound elements do not take the report's data set here.
class TextoDadosRelatorio : public ComDadosRelatorio {};

// Gives the report (when it takes one) and every data-bound text element it
// owns, at any depth, the data set `dados`. An element that refuses it makes
// the result false and the walk goes on; never throws.
bool AtribuirDataSetRelatorio(QObject& relatorio, db::DataSet* dados);
// The same for the text elements placed directly on `pai`.
bool AtribuirDataSetFilhos(QObject& pai, db::DataSet* dados);

}  // namespace kv
