-- The next code of a client or supplier is the highest one plus one. The
-- engine reads a maximum from the top of a descending index, a few pages
-- whatever the size of the table; without one it reads every row of the
-- company (or of the table) on each new client and each imported supplier.
CREATE DESCENDING INDEX IX_CLIENTES_REDUZIDO_DESC ON CLIENTES (CECODEMP, CL_REDUZIDO);
CREATE DESCENDING INDEX IX_FORNECEDORES_CODIGO_DESC ON FORNECEDORES (CFCODIGO);
CREATE DESCENDING INDEX IX_FORNECEDORES_REDUZIDO_DESC ON FORNECEDORES (FO_REDUZIDO);
