return { components = { { "Loading" } } }
