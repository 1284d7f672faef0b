-- The run code of a running program: a number no other instance running at
-- the same time holds, drawn once when the program first needs it.
CREATE GENERATOR GEN_CODIGO_EXECUCAO;
